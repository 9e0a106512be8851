// The calculator's state and its evaluation: the entry, the running result in single
// precision, the pending operator and the two flags.
#pragma once

#include <string>

namespace zivra {

struct CalculatorState {
  std::string Inmatning;     // the entry; after "=" the shown result
  float Summa = 0;           // running result, always finite
  std::string Operator;      // "", "+", "-", "*" or "/"
  bool Fel = false;          // the last evaluation failed
  bool NyInmatning = false;  // a result is shown: the next digit starts a new entry
};

// Reads the entry (its first "," taken as the decimal point) and applies the pending operator
// to Summa as one IEEE single-precision operation. Sets Fel on a division by zero, an invalid
// operation or an overflow; the caller then discards the result.
float Beraekna(CalculatorState& state, std::string entry);

}  // namespace zivra
