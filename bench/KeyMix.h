// A realistic mix of key presses for the engine benchmarks: short calculations with decimal
// commas, chained operators, corrections with backspace, a division by zero and clears, as the
// calculator's key indices and as the key codes a keyboard sends for them.
#pragma once

#include <string_view>
#include <vector>

namespace zivra::bench {

// Sessions in the replay tool's key names: digits, "," "+" "-" "*" "/" "=" "C" "<".
inline constexpr std::string_view kKeyMix =
    "1 2 , 5 + 7 * 3 = "
    "4 5 6 < 7 - 1 2 , 2 5 = "
    "9 / 0 = "
    "C 3 , 1 4 1 5 9 * 2 = / 7 = "
    "1 0 0 0 0 0 0 * 1 0 0 0 = "
    "2 5 + 2 5 + 2 5 = , 5 = "
    "8 < < 6 / 3 = C "
    "0 , 0 0 1 * 0 , 5 = - 1 = ";

// The key indices of kKeyMix, in order.
std::vector<int> keyMixIndices();

struct KeyCode {
  int code;
  int shift;
};

// The same presses as Windows virtual-key codes of the Swedish layout.
std::vector<KeyCode> keyMixCodes();

}  // namespace zivra::bench
