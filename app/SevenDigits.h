// A positive finite float rounded to the displays' number of significant decimal digits,
// halves to even, from its exact binary value, with whole-number arithmetic alone.
#pragma once

#include <cstdint>

namespace zivra {

// How many significant digits the displays show: the one place to change it. The exact
// scaling in SevenDigits.cpp works in 128 bits, which hold the smallest values' scaled
// digits for seven places and no more (at eight, subnormal values overflow it), so a larger
// figure needs wider arithmetic there first.
inline constexpr int kSignificantDigits = 7;
static_assert(kSignificantDigits >= 1 && kSignificantDigits <= 7);

// 10 to the power n, for the small n used with the digits above.
constexpr std::uint32_t powerOf10(int n) {
  std::uint32_t p = 1;
  for (int i = 0; i < n; ++i) p *= 10;
  return p;
}

// The value is digits × 10^(exponent - (kSignificantDigits - 1)): digits of exactly
// kSignificantDigits places (1000000 to 9999999 for seven), exponent the decimal exponent of
// the first digit (a rounding up to the next power of ten carries into it).
struct SevenDigits {
  std::uint32_t digits;
  int exponent;
};

SevenDigits roundToSevenDigits(float positive);

}  // namespace zivra
