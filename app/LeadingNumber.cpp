/*
 * Scans a text by hand to find where its leading number ends, then leaves the conversion to
 * std::from_chars. The scan also counts digits and zeros, which decide the outcome when the
 * conversion reports a value out of range. wholeNumber builds on leadingNumber and adds rounding
 * and bounds.
 */
#include "app/LeadingNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace zivra {
namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> leadingNumber(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  // The sign is taken off here and put back at the end, since from_chars accepts no leading "+".
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  const std::size_t mantissaStart = i;
  std::size_t intDigits = 0, fracDigits = 0;
  // Decimal exponent of the first significant digit, to tell an overflow from an underflow.
  long long leadZeros = 0;
  bool seenNonZero = false;
  long long significantIntDigits = 0;
  while (i < text.size() && isDigit(text[i])) {
    if (text[i] != '0') seenNonZero = true;
    if (seenNonZero) ++significantIntDigits;
    ++i, ++intDigits;
  }
  if (i < text.size() && text[i] == '.') {
    std::size_t j = i + 1;
    while (j < text.size() && isDigit(text[j])) {
      if (!seenNonZero) {
        if (text[j] == '0')
          ++leadZeros;
        else
          seenNonZero = true;
      }
      ++j, ++fracDigits;
    }
    i = j;
  }
  if (intDigits + fracDigits == 0) return 0.0;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
    std::size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '-' || text[j] == '+')) expNegative = text[j++] == '-';
    // An "E" without digits after it is not part of the number: "5E+" reads as 5.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) {
        // Growth stops at six digits, so a long exponent cannot overflow the integer.
        if (exponent < 100000) exponent = exponent * 10 + (text[j] - '0');
        ++j;
      }
      if (expNegative) exponent = -exponent;
      i = j;
    }
  }
  const std::string_view number = text.substr(mantissaStart, i - mantissaStart);
  double value = 0;
  auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                   std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    if (!seenNonZero) return negative ? -0.0 : 0.0;
    // from_chars gives the same error for both extremes. "0.001E400" gives 400 - 2 = 398, an
    // overflow; "1E-400" gives -400 + 1 = -399, which becomes zero.
    const long long magnitude =
        exponent + (significantIntDigits > 0 ? significantIntDigits : -leadZeros);
    if (magnitude > 0) return std::nullopt;
    return negative ? -0.0 : 0.0;
  }
  if (ec != std::errc{}) return 0.0;
  return negative ? -value : value;
}

std::optional<long long> wholeNumber(std::string_view text, long long lo, long long hi) {
  std::optional<double> v = leadingNumber(text);
  if (!v) return std::nullopt;
  // nearbyint rounds halves to even in the default rounding mode.
  const double r = std::nearbyint(*v);
  // Bounds apply after rounding: with hi 10, "10.4" gives 10 but "10.6" gives empty.
  if (!(r >= static_cast<double>(lo) && r <= static_cast<double>(hi))) return std::nullopt;
  return static_cast<long long>(r);
}

}  // namespace zivra
