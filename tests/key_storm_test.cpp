// Random key storms: hundreds of thousands of random sequences of clicks and key presses,
// weighted toward long chains, errors, overflow, underflow, commas, backspace and "=" chains,
// with the calculator's invariants checked after every key. The seed is printed (set
// ZIVRA_STORM_SEED to repeat a run, ZIVRA_STORM_SEQUENCES for more or fewer sequences), and a
// failing sequence is printed in the replay tool's syntax.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "KeyInvariants.h"

namespace zivra {
namespace {

using test::Action;

// What a storm draws from; each flavour below weighs these.
enum Draw {
  kDigit,
  kNine,
  kZero,
  kComma,
  kOperator,
  kMultiply,
  kDivide,
  kEquals,
  kClear,
  kBackspace,
  kTypedKey,  // a mapped key press, main keyboard or keypad, with a Shift state
  kAnyCode,   // any key code below 256 with any Shift state (Esc left out)
  kEnterOrSpace,
  kSmallNumber,  // 0,0000001
  kBigNumber,    // 9999999999
  kDrawCount
};

struct Flavour {
  const char* name;
  std::array<int, kDrawCount> weights;
  int minLength, maxLength;
};

//                                   dig  9  0  ,  op  *  /  =  C  <  key any ent sml big
constexpr Flavour kFlavours[] = {
    {"long chains", {{30, 2, 2, 4, 12, 2, 2, 4, 1, 2, 4, 1, 1, 0, 0}}, 40, 200},
    {"errors", {{10, 0, 12, 2, 4, 2, 10, 8, 1, 2, 2, 1, 2, 0, 0}}, 5, 40},
    {"overflow", {{2, 20, 0, 1, 2, 10, 1, 8, 0, 1, 2, 0, 2, 0, 6}}, 10, 80},
    {"underflow", {{2, 0, 4, 4, 2, 10, 4, 8, 0, 1, 2, 0, 2, 6, 0}}, 10, 80},
    {"commas", {{10, 1, 6, 20, 4, 1, 1, 4, 1, 6, 4, 1, 1, 0, 0}}, 5, 40},
    {"backspace", {{12, 1, 2, 6, 4, 1, 1, 4, 1, 20, 4, 1, 1, 0, 0}}, 5, 40},
    {"equals chains", {{8, 1, 1, 3, 8, 3, 3, 20, 1, 3, 4, 1, 6, 0, 1}}, 5, 60},
    {"keyboard", {{2, 0, 0, 1, 2, 0, 0, 1, 0, 1, 30, 12, 8, 0, 0}}, 5, 60},
};

class Storm {
 public:
  explicit Storm(std::uint64_t seed) : rng_(seed) {}

  std::vector<Action> sequence() {
    const Flavour& f = kFlavours[pick(std::size(kFlavours))];
    std::discrete_distribution<int> draw(f.weights.begin(), f.weights.end());
    const int length = f.minLength + static_cast<int>(pick(f.maxLength - f.minLength + 1));
    std::vector<Action> out;
    while (static_cast<int>(out.size()) < length) add(out, static_cast<Draw>(draw(rng_)));
    return out;
  }

 private:
  std::size_t pick(std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
  }
  void click(std::vector<Action>& out, int index) { out.push_back({false, index}); }
  void digits(std::vector<Action>& out, const char* text) {
    for (const char* c = text; *c; ++c) click(out, *c == ',' ? kKeyComma : *c - '0');
  }

  void add(std::vector<Action>& out, Draw d) {
    static constexpr int kMainDigit = 48, kPadDigit = 96;
    // Key codes that the keyboard map knows, besides the digits.
    static constexpr std::array<int, 12> kMapped{8,   46,  67,  106, 107, 109,
                                                 110, 111, 187, 188, 189, 190};
    switch (d) {
      case kDigit: return click(out, static_cast<int>(pick(10)));
      case kNine: return click(out, 9);
      case kZero: return click(out, 0);
      case kComma: return click(out, kKeyComma);
      case kOperator: return click(out, kKeyAdd + static_cast<int>(pick(4)));
      case kMultiply: return click(out, kKeyMultiply);
      case kDivide: return click(out, kKeyDivide);
      case kEquals: return click(out, kKeyEquals);
      case kClear: return click(out, kKeyClear);
      case kBackspace: return click(out, kKeyBackspace);
      case kTypedKey: {
        const std::size_t n = pick(22 + kMapped.size());
        const int code = n < 10    ? kMainDigit + static_cast<int>(n)
                         : n < 20  ? kPadDigit + static_cast<int>(n - 10)
                         : n == 20 ? 48  // Shift+0 "=" with Shift
                         : n == 21 ? 55  // Shift+7 "/"
                                   : kMapped[n - 22];
        const int shift = n == 20 || n == 21 ? 1 | static_cast<int>(pick(8))
                          : pick(4) == 0     ? static_cast<int>(pick(8))
                                             : 0;
        out.push_back({true, 0, code, shift});
        return;
      }
      case kAnyCode: {
        int code = static_cast<int>(pick(256));
        if (code == 27) code = 28;
        out.push_back({true, 0, code, static_cast<int>(pick(8))});
        return;
      }
      case kEnterOrSpace:
        out.push_back({true, 0, pick(2) == 0 ? 13 : 32, static_cast<int>(pick(8))});
        return;
      case kSmallNumber: return digits(out, "0,0000001");
      case kBigNumber: return digits(out, "9999999999");
      case kDrawCount: return;
    }
  }

  std::mt19937_64 rng_;
};

// Plays one sequence on a fresh calculator; the first invariant broken, or "".
std::string play(const std::vector<Action>& actions, std::size_t& at) {
  test::Calculator calc;
  test::KeyInvariants check(calc);
  for (at = 0; at < actions.size(); ++at) {
    std::string broken = check.step(actions[at]);
    if (!broken.empty()) return broken;
  }
  return "";
}

std::uint64_t fromEnvironment(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 10) : fallback;
}

TEST(KeyStorm, InvariantsHoldAfterEveryKey) {
  const std::uint64_t seed = fromEnvironment("ZIVRA_STORM_SEED", std::random_device{}());
  const std::uint64_t sequences = fromEnvironment("ZIVRA_STORM_SEQUENCES", 200000);
  std::cout << "key storm: seed " << seed << " (ZIVRA_STORM_SEED=" << seed << " repeats it)\n";
  Storm storm(seed);
  std::uint64_t keys = 0;
  int failures = 0;
  std::uint64_t played = 0;
  for (; played < sequences && failures < 5; ++played) {
    const std::uint64_t i = played;
    const std::vector<Action> actions = storm.sequence();
    std::size_t at = 0;
    const std::string broken = play(actions, at);
    keys += at;
    if (broken.empty()) continue;
    ++failures;
    std::string replay;
    for (std::size_t k = 0; k <= at && k < actions.size(); ++k)
      replay += (k ? " " : "") + actions[k].token();
    ADD_FAILURE() << "sequence " << i << " of seed " << seed << ": " << broken << " after key "
                  << at + 1 << "; replay with:\n  echo \"" << replay
                  << "\" | build/bin/zivra-replay";
  }
  std::cout << "key storm: " << played << " sequences, " << keys << " keys played\n";
}

}  // namespace
}  // namespace zivra
