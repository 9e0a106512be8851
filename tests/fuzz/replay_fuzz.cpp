// Fuzzes the replay tool's reading of its arguments and input lines. Whatever it is given, it
// answers with status 0 and one well-formed output line per input line, or with status 2, the
// lines before the bad one, and one short printable message.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/KeyTable.h"
#include "tools/replay/Replay.h"

namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "replay fuzz: %s\n", what.c_str());
  std::abort();
}

std::vector<std::string> split(std::string_view s, char at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = s.find(at, start)) != std::string_view::npos; start = end + 1)
    parts.emplace_back(s.substr(start, end - start));
  parts.emplace_back(s.substr(start));
  return parts;
}

bool allOf(std::string_view s, std::string_view chars) {
  return !s.empty() && s.find_first_not_of(chars) == std::string_view::npos;
}

bool hasControl(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  return false;
}

// Lines as std::getline reads them: a last line without its newline counts, an empty end not.
std::size_t lineCount(std::string_view s) {
  std::size_t n = 0;
  for (char c : s) n += c == '\n';
  return n + (!s.empty() && s.back() != '\n');
}

void checkKeyLine(const std::string& line) {
  const std::vector<std::string> f = split(line, '\t');
  if (f.size() != 7) fail("an output line of " + std::to_string(f.size()) + " fields");
  if (hasControl(f[0]) || hasControl(f[1])) fail("a display text with a control character");
  if (f[2].size() != 8 || !allOf(f[2], "0123456789ABCDEF")) fail("a colour field " + f[2]);
  if (f[3].size() != static_cast<std::size_t>(zivra::kKeyCount) || !allOf(f[3], "01"))
    fail("a key field " + f[3]);
  if (!allOf(f[4], "0123456789") && f[4] != "-1") fail("a focus field " + f[4]);
  if (!allOf(f[5], "0123456789")) fail("a beep field " + f[5]);
  if (f[6] != "open" && f[6] != "closed") fail("a window field " + f[6]);
}

}  // namespace

// The first byte chooses the options: bit 0 the number-text mode, bit 1 a --separator= whose
// value is the bytes up to the first NUL. The rest is the standard input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> args;
  const bool numberText = (data[0] & 1) != 0;
  if (numberText) args.emplace_back("--number-text");
  if ((data[0] & 2) != 0) {
    const std::size_t nul = std::min(rest.find('\0'), rest.size());
    args.push_back("--separator=" + std::string(rest.substr(0, nul)));
    rest.remove_prefix(std::min(nul + 1, rest.size()));
  }
  std::istringstream in{std::string(rest)};
  std::ostringstream out, err;
  const int status = zivra::runReplay(args, in, out, err);

  const std::string o = out.str(), e = err.str();
  if (status != 0 && status != 2) fail("exit status " + std::to_string(status));
  if (status == 2) {
    // One line, printable, quoting at most 64 bytes of the input (as \xNN at worst).
    if (e.empty() || e.back() != '\n' || hasControl(e.substr(0, e.size() - 1)))
      fail("an error message that is not one printable line");
    if (e.size() > 80 + 4 * 64 + 3) fail("an error message of " + std::to_string(e.size()));
  } else if (!e.empty()) {
    fail("a message with status 0");
  }
  if (!o.empty() && o.back() != '\n') fail("output that does not end in a newline");
  const std::size_t written = lineCount(o), read = lineCount(rest);
  if (status == 0 ? written != read : written >= std::max<std::size_t>(read, 1))
    fail(std::to_string(written) + " output lines for " + std::to_string(read) + " input lines");
  if (o.empty()) return 0;
  for (const std::string& line : split(std::string_view(o).substr(0, o.size() - 1), '\n')) {
    if (!numberText)
      checkKeyLine(line);
    else if (line.empty() || hasControl(line))
      fail("a number-text line that is empty or has a control character");
  }
  return 0;
}
