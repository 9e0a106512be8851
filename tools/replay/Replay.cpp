/*
 * Reads lines from a stream and writes one result line for each, either by working a calculator or
 * by turning float bit patterns into text. runReplay settles the options first and then hands the
 * streams to one of two modes. A line that cannot be understood ends the run with the usage
 * status, after the results before it have been flushed. Read and write failures are looked at
 * last and replace that status.
 */
#include "tools/replay/Replay.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <istream>
#include <optional>
#include <ostream>

#include "app/KeyTable.h"
#include "app/NumberText.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/memory/MemoryPlatform.h"
#include "tools/replay/InputText.h"
#include "tools/replay/KeyScript.h"

namespace zivra {
namespace {

constexpr int kUsageError = 2;
constexpr int kIoError = 1;

struct Options {
  bool numberText = false;
  std::string separator = ",";
};

std::string hex8(Colour c) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", static_cast<std::uint32_t>(c));
  return buf;
}

std::string_view trimmed(std::string_view s) {
  // The carriage return is included so that lines ending in CR LF work too.
  const char* blanks = " \t\r";
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// One line: a freshly started calculator worked by the line's tokens. Returns false, with the
// bad token, when a token is not understood.
bool replayLine(std::string_view line, const Options& options, std::ostream& out,
                std::string& badToken) {
  MemoryPlatform platform;
  platform.setDecimalSeparator(options.separator);
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);

  bool closed = false;
  // Nothing is written until the last token is done, so a bad token leaves no partial line; an
  // empty line has no tokens and reports the untouched window.
  for (const std::string& token : keyTokens(line)) {
    const std::optional<KeyStep> step = keyStep(token);
    if (!step) {
      badToken = token;
      return false;
    }
    // Esc ends the run: later tokens are not read.
    if (!play(platform, *step)) {
      closed = true;
      break;
    }
  }

  out << platform.text(kTxtZivra) << '\t' << platform.text(kTxtResultat) << '\t'
      << hex8(platform.backColor(kTxtZivra)) << '\t';
  for (int i = 0; i < kKeyCount; ++i) out << (platform.enabled(key(i)) ? '1' : '0');
  const std::optional<Control> focus = platform.focus();
  // -1 when nothing has the focus or when a control not named kComSiffra has it.
  out << '\t' << (focus && focus->name == kComSiffra ? focus->index : -1) << '\t'
      << platform.beeps() << '\t' << (closed ? "closed" : "open") << '\n';
  return true;
}

std::optional<float> floatFromHex(std::string_view s) {
  // from_chars would take fewer digits, so the length is checked here and the end pointer below;
  // 3F800000 gives 1.0.
  if (s.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), bits, 16);
  if (ec != std::errc{} || ptr != s.data() + s.size()) return std::nullopt;
  float value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

int numberTextMode(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
  std::string line;
  // Testing out first stops the reading as soon as a write has failed.
  while (out && std::getline(in, line)) {
    const std::optional<float> value = floatFromHex(trimmed(line));
    if (!value) {
      out.flush();
      err << "error: not a bit pattern of 8 hexadecimal digits: " << quoted(line) << '\n';
      return kUsageError;
    }
    // Infinities and NaN still get a line, so output lines stay in step with input lines.
    out << (std::isfinite(*value) ? numberText(*value, options.separator) : "-") << '\n';
  }
  return 0;
}

int keySequenceMode(const Options& options, std::istream& in, std::ostream& out,
                    std::ostream& err) {
  std::string line;
  while (out && std::getline(in, line)) {
    std::string bad;
    if (!replayLine(trimmed(line), options, out, bad)) {
      out.flush();
      err << "error: unknown token " << quoted(bad) << '\n';
      return kUsageError;
    }
  }
  return 0;
}

}  // namespace

int runReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
  Options options;
  for (const std::string& arg : args) {
    constexpr std::string_view kSeparator = "--separator=";
    if (arg == "--number-text") {
      options.numberText = true;
    } else if (arg.starts_with(kSeparator)) {
      const std::string_view sep = std::string_view(arg).substr(kSeparator.size());
      if (!isSeparator(sep)) {
        err << "error: --separator takes one printable character other than TAB\n";
        return kUsageError;
      }
      options.separator = std::string(sep);
    } else {
      err << "error: unknown option " << quoted(arg) << '\n';
      return kUsageError;
    }
  }
  int status = options.numberText ? numberTextMode(options, in, out, err)
                                  : keySequenceMode(options, in, out, err);
  // Flushing first brings out write errors still held back by the buffer, so that the check of out
  // below sees them.
  out.flush();
  // bad and not fail, because getline also sets fail at the ordinary end of the input.
  if (in.bad()) {
    err << "error: the input could not be read\n";
    status = kIoError;
  }
  if (!out) {
    err << "error: the output could not be written\n";
    status = kIoError;
  }
  return status;
}

}  // namespace zivra
