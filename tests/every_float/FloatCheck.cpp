#include "tests/every_float/FloatCheck.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "app/Calculator.h"
#include "app/NumberText.h"
#include "tests/every_float/ExactDecimal.h"

namespace zivra::everyfloat {
namespace {

enum class Form { Positional, Exponent, Either };

// What the number rules demand of a value below 0.1, from the rounded digits alone: positional
// from 0.0001 up when it needs at most 7 places after the separator, exponent form below
// 0.0001 when it would need more; either for the rest. From 0.1 to below 10^7 positional,
// from 10^7 up exponent form.
Form requiredForm(exact::Decimal7 d) {
  if (d.exponent >= kSignificantDigits) return Form::Exponent;
  if (d.exponent >= -1) return Form::Positional;
  int significant = 7;
  for (std::uint32_t t = d.digits; t % 10 == 0; t /= 10) --significant;
  const int places = -d.exponent - 1 + significant;
  if (d.exponent >= -4 && places <= 7) return Form::Positional;
  if (d.exponent < -4 && places > 7) return Form::Exponent;
  return Form::Either;
}

float ofBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string hex(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08X", b);
  return buf;
}

Outcome fail(std::uint32_t bits, std::string what) {
  return {Failure{bits, std::move(what)}};
}

}  // namespace

std::string expectedText(float value) {
  if (value == 0) return "0";
  std::string out = std::signbit(value) ? "-" : "";
  const exact::Decimal7 d = exact::roundTo7(std::fabs(value));
  std::string digits = std::to_string(d.digits);
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  if (d.exponent < -4 || d.exponent >= kSignificantDigits) {
    out += digits.substr(0, 1);
    if (digits.size() > 1) out += "," + digits.substr(1);
    const int magnitude = std::abs(d.exponent);
    out += d.exponent < 0 ? "E-" : "E+";
    out += (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
  } else if (d.exponent < 0) {
    out += "0," + std::string(static_cast<std::size_t>(-d.exponent - 1), '0') + digits;
  } else {
    const auto whole = static_cast<std::size_t>(d.exponent) + 1;
    if (digits.size() <= whole)
      out += digits + std::string(whole - digits.size(), '0');
    else
      out += digits.substr(0, whole) + "," + digits.substr(whole);
  }
  return out;
}

Outcome checkPattern(std::uint32_t bits) {
  const float value = ofBits(bits);
  if (!std::isfinite(value)) return {};
  const std::string text = numberText(value, ",");
  const std::string due = expectedText(value);
  if (text != due) return fail(bits, "text " + text + ", correctly rounded " + due);

  float shown = 0;  // the value the text shows, read by the evaluation's steps 3 and 4
  if (value != 0) {
    const exact::Decimal7 d = exact::roundTo7(std::fabs(value));
    const Form form = requiredForm(d);
    const bool exponentForm = text.find('E') != std::string::npos;
    if ((form == Form::Exponent && !exponentForm) || (form == Form::Positional && exponentForm))
      return fail(bits, "text " + text + " in the wrong form");
    shown =
        static_cast<float>(exact::nearestDouble(d.digits, d.exponent - (kSignificantDigits - 1)));
    if (std::signbit(value)) shown = -shown;
  }

  CalculatorState state;  // no operator pending: the entry's value itself
  const float read = Beraekna(state, text);
  if (state.Fel || !(read == shown))
    return fail(bits, "text " + text + " reads back as " + hex(read) +
                          (state.Fel ? " with an error" : "") + ", not as " + hex(shown));
  // Used as the next entry (after "=" the shown text is the entry), the value read back must
  // give itself again.
  const std::string again = numberText(read, ",");
  if (again == text) return {};
  if (value == 0 || exact::roundTo7(std::fabs(value)).digits != powerOf10(kSignificantDigits - 1))
    return fail(bits, "text " + text + " reads back as " + hex(read) + ", shown as " + again);
  CalculatorState next;
  const float reread = Beraekna(next, again);
  if (next.Fel || !(reread == read))
    return fail(bits, "text " + text + " reads back as " + hex(read) + ", shown as " + again +
                          ", which reads back as " + hex(reread));
  return {std::nullopt, true};
}

}  // namespace zivra::everyfloat
