// Exact decimal facts about binary floating-point values, worked out with integer arithmetic
// alone: no formatter, no parser and no floating-point rounding take part. The every-float
// check compares the calculator's number text and its read-back with these.
#pragma once

#include <cstdint>

namespace zivra::exact {

// A value a × 10^p10 × 2^p2 with a whole a.
struct Scaled {
  std::uint64_t a;
  int p10;
  int p2;
};

// -1, 0 or 1 as x is less than, equal to or greater than y; exact.
int compare(Scaled x, Scaled y);

// A positive finite float as m × 2^e, m whole.
Scaled ofFloat(float positive);

// The magnitude rounded to 7 significant decimal digits, halves to even: digits × 10^(exponent
// - 6), digits from 1000000 to 9999999 (a rounding up to 10^7 carries into the exponent).
struct Decimal7 {
  std::uint32_t digits;
  int exponent;
};
Decimal7 roundTo7(float positive);

// The double nearest to digits × 10^p10 (halves to even), found from an estimate and checked
// against the exact midpoints to its neighbours. digits > 0; the value lies well inside the
// range of normal doubles.
double nearestDouble(std::uint64_t digits, int p10);

}  // namespace zivra::exact
