#include "app/Calculator.h"

#include <cmath>
#include <optional>

#include "app/LeadingNumber.h"

namespace zivra {

float Beraekna(CalculatorState& state, std::string entry) {
  state.Fel = false;
  if (std::size_t p = entry.find(','); p != std::string::npos) entry[p] = '.';
  const std::optional<double> read = leadingNumber(entry);
  // An entry beyond single precision cannot be typed or shown; should one arrive, it is an
  // overflow like any other.
  const float a = read ? static_cast<float>(*read) : INFINITY;
  if (!std::isfinite(a)) {
    state.Fel = true;
    return a;
  }
  const std::string& op = state.Operator;
  float r;
  if (op == "+")
    r = state.Summa + a;
  else if (op == "-")
    r = state.Summa - a;
  else if (op == "*")
    r = state.Summa * a;
  else if (op == "/")
    r = state.Summa / a;
  else
    return a;
  // Both operands are finite, so an infinite or NaN result is exactly an overflow, a division
  // by zero or 0/0.
  if (!std::isfinite(r)) state.Fel = true;
  return r;
}

}  // namespace zivra
