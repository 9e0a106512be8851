#include "app/NumberText.h"

#include <cmath>
#include <cstdint>

#include "app/SevenDigits.h"

namespace zivra {
namespace {

// A locale's decimal separator is a character of one to a few bytes; the text is laid out in
// one buffer with room for it.
constexpr std::size_t kShortSeparator = 8;

void copy(char*& out, const char* from, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) *out++ = from[i];
}

void fill(char*& out, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) *out++ = '0';
}

}  // namespace

// The display's text is made after every key and the replay tool makes millions, so the text
// is laid out in a buffer and becomes a string once.
std::string numberText(float value, std::string_view decimalSeparator) {
  if (value == 0) return "0";
  if (decimalSeparator.size() > kShortSeparator) {
    std::string text = numberText(value, ".");
    if (const std::size_t p = text.find('.'); p != std::string::npos)
      text.replace(p, 1, decimalSeparator);
    return text;
  }
  if (!std::isfinite(value)) return value > 0 ? "inf" : value < 0 ? "-inf" : "nan";
  const bool negative = value < 0;
  const SevenDigits rounded = roundToSevenDigits(std::fabs(value));
  char digits[kSignificantDigits];
  for (std::uint32_t d = rounded.digits, i = kSignificantDigits; i-- > 0; d /= 10)
    digits[i] = static_cast<char>('0' + d % 10);
  std::size_t count = kSignificantDigits;
  while (count > 1 && digits[count - 1] == '0') --count;
  const int exponent = rounded.exponent;

  // At most a sign, the significant digits with four zeros before them (0,000...) or the
  // same number of characters of exponent form, and the separator.
  char text[kSignificantDigits + 9 + kShortSeparator];
  char* out = text;
  if (negative) *out++ = '-';
  if (exponent < -4 || exponent >= kSignificantDigits) {
    *out++ = digits[0];
    if (count > 1) {
      copy(out, decimalSeparator.data(), decimalSeparator.size());
      copy(out, digits + 1, count - 1);
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    // A float's decimal exponent lies within -45 to 38: always two digits.
    const int magnitude = std::abs(exponent);
    *out++ = static_cast<char>('0' + magnitude / 10);
    *out++ = static_cast<char>('0' + magnitude % 10);
  } else if (exponent < 0) {
    *out++ = '0';
    copy(out, decimalSeparator.data(), decimalSeparator.size());
    fill(out, static_cast<std::size_t>(-exponent - 1));
    copy(out, digits, count);
  } else {
    const std::size_t intDigits = static_cast<std::size_t>(exponent) + 1;
    if (count <= intDigits) {
      copy(out, digits, count);
      fill(out, intDigits - count);
    } else {
      copy(out, digits, intDigits);
      copy(out, decimalSeparator.data(), decimalSeparator.size());
      copy(out, digits + intDigits, count - intDigits);
    }
  }
  return std::string(text, out);
}

}  // namespace zivra
