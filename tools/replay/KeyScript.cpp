#include "tools/replay/KeyScript.h"

#include <sstream>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// A key code is 16 bits; the mask holds Shift 1, Ctrl 2 and Alt 4.
constexpr int kMaxKeyCode = 65535;
constexpr int kMaxShift = 7;

// Plain decimal digits, no sign, at most max.
std::optional<int> decimal(std::string_view s, int max) {
  // Nine digits reach at most 999999999, so value cannot overflow a 32-bit int before the check
  // against max.
  if (s.empty() || s.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value > max) return std::nullopt;
  return value;
}

// "k<code>" or "k<code>+<shift>", both decimal.
std::optional<KeyStep> keyDownStep(std::string_view token) {
  if (token.size() < 2 || token[0] != 'k') return std::nullopt;
  token.remove_prefix(1);
  const std::size_t plus = token.find('+');
  // Without a plus, npos takes the whole rest; with one, an empty mask as in "k48+" is refused
  // below.
  const std::optional<int> code = decimal(token.substr(0, plus), kMaxKeyCode);
  if (!code) return std::nullopt;
  KeyStep step{.kind = KeyStep::Kind::KeyDown, .code = *code};
  if (plus != std::string_view::npos) {
    const std::optional<int> shift = decimal(token.substr(plus + 1), kMaxShift);
    if (!shift) return std::nullopt;
    step.shift = *shift;
  }
  return step;
}

}  // namespace

std::vector<std::string> keyTokens(std::string_view line) {
  std::istringstream in{std::string(line)};
  std::vector<std::string> tokens;
  for (std::string token; in >> token;) tokens.push_back(token);
  return tokens;
}

std::optional<KeyStep> keyStep(std::string_view token) {
  for (const KeyDef& k : kKeys)
    if (k.caption == token) return KeyStep{.kind = KeyStep::Kind::Click, .index = k.index};
  return keyDownStep(token);
}

bool play(MemoryPlatform& platform, const KeyStep& step) {
  if (step.kind == KeyStep::Kind::Click) {
    platform.click(key(step.index));
  } else {
    // Every key-down goes through the handler, Tab included, focus move and all.
    platform.keyToHandler(step.code, step.shift);
  }
  return platform.isLoaded(kFrmZivra);
}

}  // namespace zivra
