// A positive finite float rounded to 7 significant decimal digits, halves to even, from its
// exact binary value, with whole-number arithmetic alone.
#pragma once

#include <cstdint>

namespace zivra {

// The value is digits × 10^(exponent - 6): digits from 1000000 to 9999999, exponent the
// decimal exponent of the first digit (a rounding up to 10^7 carries into it).
struct SevenDigits {
  std::uint32_t digits;
  int exponent;
};

SevenDigits roundToSevenDigits(float positive);

}  // namespace zivra
