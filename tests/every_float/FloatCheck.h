// The check of one single-precision bit pattern: its number text against the exact rounding,
// the form the number rules require, the read-back by the evaluation's own steps, and the
// text again when the value read back is shown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zivra::everyfloat {

struct Failure {
  std::uint32_t bits;
  std::string what;  // which check, what was shown and what was due
};

struct Outcome {
  std::optional<Failure> failure;  // empty when the pattern passes or is not finite
  // The value read back shows a different text that reads back as the same value: just
  // below a power of ten, where "1E+28" reads as the float nearest 10^28, which is shown
  // with the finer digits below the power as 9,999999E+27. Allowed, and counted.
  bool reshownDifferently = false;
};

Outcome checkPattern(std::uint32_t bits);

// The number text that the exact rounding and the chosen form rule give (C's %.7G: positional
// for decimal exponents -4 to 6 after rounding), with "," as the separator.
std::string expectedText(float value);

}  // namespace zivra::everyfloat
