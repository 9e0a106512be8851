#include "app/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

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
  // Scientific form with 7 significant digits: d.dddddde±XX, correctly rounded (halves to
  // even) from the exact value, which a float widened to double keeps.
  char sci[32];
  const auto res = std::to_chars(sci, sci + sizeof sci, static_cast<double>(value),
                                 std::chars_format::scientific, 6);
  if (!std::isfinite(value)) return std::string(sci, res.ptr);
  const bool negative = sci[0] == '-';
  const char* p = negative ? sci + 1 : sci;
  char digits[7];
  digits[0] = p[0];
  std::memcpy(digits + 1, p + 2, 6);
  std::size_t count = 7;
  while (count > 1 && digits[count - 1] == '0') --count;
  int exponent = 0;
  for (const char* q = p + 10; q < res.ptr; ++q) exponent = exponent * 10 + (*q - '0');
  if (p[9] == '-') exponent = -exponent;

  // At most a sign, 12 digits or 11 characters of exponent form, and the separator.
  char text[16 + kShortSeparator];
  char* out = text;
  if (negative) *out++ = '-';
  if (exponent < -4 || exponent >= 7) {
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
