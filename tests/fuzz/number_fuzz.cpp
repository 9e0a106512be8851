// Fuzzes the leading-number value, the whole-number conversion and the evaluation with
// arbitrary entry texts. The leading number is checked against the C library's strtod on the
// part of the text that forms a number (found here by the grammar's own rule, independently of
// the code under test); the evaluation must give the single-precision operation on that number
// and flag exactly the results it cannot show. Half of the mutations are libFuzzer's own on the
// bytes; the other half put in what users type and numbers at the edges of rounding and range
// (EntryTexts.h), which byte changes would take far too long to reach.
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "EntryTexts.h"
#include "app/Calculator.h"
#include "app/LeadingNumber.h"

namespace zivra {
namespace {

[[noreturn]] void fail(const std::string& what, std::string_view text) {
  std::fprintf(stderr, "number fuzz: %s for a text of %zu bytes\n", what.c_str(), text.size());
  std::abort();
}

bool digit(char c) {
  return c >= '0' && c <= '9';
}

// The length of the longest leading part of s that is a decimal number: sign, digits, "."
// and digits (at least one digit in all), and an exponent only when it has a digit.
std::size_t numberLength(std::string_view s) {
  std::size_t i = 0, digits = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  for (; i < s.size() && digit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && digit(s[i]); ++i) ++digits;
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && digit(s[j])) {
      while (j < s.size() && digit(s[j])) ++j;
      i = j;
    }
  }
  return i;
}

void checkLeadingNumber(std::string_view text) {
  const std::optional<double> got = leadingNumber(text);
  const std::size_t n = numberLength(text);
  if (n == 0) {
    if (!got || *got != 0) fail("a text without a number does not read as 0", text);
    return;
  }
  const std::string number(text.substr(0, n));
  errno = 0;
  char* end = nullptr;
  const double want = std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size()) fail("the reference read a different number", text);
  if (std::isinf(want)) {
    if (got) fail("a number too large for a double has a value", text);
    return;
  }
  if (!got) fail("a number within a double's range has no value", text);
  // Below the smallest normal double the value may read as a zero of the same sign.
  const bool subnormal = std::fabs(want) < DBL_MIN;
  if (*got != want && !(subnormal && *got == 0)) fail("the value is not strtod's", text);
  if (std::signbit(*got) != std::signbit(want)) fail("the sign is not strtod's", text);

  for (auto [lo, hi] :
       {std::pair<long long, long long>{-32768, 32767},
        {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}}) {
    const std::optional<long long> whole = wholeNumber(text, lo, hi);
    const double rounded = std::nearbyint(want);
    const bool inRange = rounded >= static_cast<double>(lo) && rounded <= static_cast<double>(hi);
    if (whole.has_value() != inRange) fail("the whole-number conversion's range", text);
    if (whole && static_cast<double>(*whole) != rounded) fail("the whole number", text);
  }
}

// The operand as the evaluation must read it: its first "," as the point, then the leading
// number by the grammar above and strtod, rounded to single precision; empty beyond a double.
std::optional<float> referenceOperand(std::string text) {
  if (const std::size_t p = text.find(','); p != std::string::npos) text[p] = '.';
  const std::size_t n = numberLength(text);
  if (n == 0) return 0.0f;
  const double d = std::strtod(text.substr(0, n).c_str(), nullptr);
  if (std::isinf(d)) return std::nullopt;
  return static_cast<float>(d);
}

float apply(std::string_view op, float summa, float a) {
  if (op == "+") return summa + a;
  if (op == "-") return summa - a;
  if (op == "*") return summa * a;
  if (op == "/") return summa / a;
  return a;
}

void checkEvaluation(std::string_view text) {
  static constexpr float kSums[] = {0.0f, -0.0f, 1.0f, -3.5f, FLT_MAX, -FLT_MAX, FLT_MIN, 1e-45f};
  const std::optional<float> a = referenceOperand(std::string(text));
  for (const char* op : {"", "+", "-", "*", "/"}) {
    for (float summa : kSums) {
      CalculatorState s;
      s.Summa = summa;
      s.Operator = op;
      const float r = Beraekna(s, std::string(text));
      if (s.Fel == std::isfinite(r)) fail("the error flag does not match the result", text);
      if (s.Operator != op || s.Summa != summa) fail("the evaluation changed the state", text);
      const bool error = !a || !std::isfinite(*a) || !std::isfinite(apply(op, summa, *a));
      if (s.Fel != error) fail("the error flag is not the operation's", text);
      if (!error) {
        const float want = apply(op, summa, *a);
        if (r != want || std::signbit(r) != std::signbit(want))
          fail("the result is not the single-precision operation's", text);
      }
    }
  }
}

}  // namespace
}  // namespace zivra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zivra::checkLeadingNumber(text);
  zivra::checkEvaluation(text);
  return 0;
}

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned seed) {
  zivra::fuzz::Rng rng(seed);
  std::string text(reinterpret_cast<const char*>(data), size);
  switch (rng() % 4) {
    case 0: text = rng() % 2 ? zivra::fuzz::typedEntry(rng) : zivra::fuzz::edgeNumber(rng); break;
    case 1: {
      // A piece in place of a span, so that what comes before and after it stays.
      const std::size_t at = rng() % (size + 1);
      text.replace(at, rng() % (size - at + 1), zivra::fuzz::entryPiece(rng));
      break;
    }
    default: return LLVMFuzzerMutate(data, size, maxSize);
  }
  const std::size_t n = std::min(text.size(), maxSize);
  std::memcpy(data, text.data(), n);
  return n;
}
