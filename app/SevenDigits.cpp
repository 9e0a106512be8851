#include "app/SevenDigits.h"

#include <array>
#include <bit>
#include <cstring>

namespace zivra {
namespace {

using U128 = unsigned __int128;

constexpr std::uint32_t kDigitsEnd = powerOf10(kSignificantDigits);        // one place too many
constexpr std::uint32_t kDigitsStart = powerOf10(kSignificantDigits - 1);  // the smallest

// 5^0 to 5^55: every power the scaling below needs, the largest below 2^128.
constexpr std::array<U128, 56> kPowersOf5 = [] {
  std::array<U128, 56> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 5;
  return p;
}();

// The value m × 2^e scaled by 10^(kSignificantDigits - 1 - k) and cut to a whole number, with how
// the cut-off part compares with one half (-1, 0, 1). Empty (false) when the scaled value does not
// fit, which only happens when k is too small.
bool scale(std::uint64_t m, int e, int k, U128& whole, int& half) {
  const int s = kSignificantDigits - 1 - k;
  if (s >= 0) {
    // m × 5^s × 2^(s + e)
    U128 n;
    if (__builtin_mul_overflow(static_cast<U128>(m), kPowersOf5[static_cast<std::size_t>(s)], &n))
      return false;
    const int shift = s + e;
    if (shift >= 0) {
      if (shift >= 64 || (n >> (127 - shift)) != 0) return false;
      whole = n << shift;
      half = -1;
      return true;
    }
    const int right = -shift;
    whole = n >> right;
    const U128 rest = n & ((static_cast<U128>(1) << right) - 1);
    const U128 halfway = static_cast<U128>(1) << (right - 1);
    half = rest < halfway ? -1 : rest > halfway ? 1 : 0;
    return true;
  }
  // m × 2^e / 10^t with t = -s; a value this large has a whole m × 2^e.
  const int t = -s;
  const U128 n = static_cast<U128>(m) << e;
  const U128 d = kPowersOf5[static_cast<std::size_t>(t)] << t;
  whole = n / d;
  const U128 twiceRest = (n % d) * 2;
  half = twiceRest < d ? -1 : twiceRest > d ? 1 : 0;
  return true;
}

}  // namespace

SevenDigits roundToSevenDigits(float positive) {
  std::uint32_t bits;
  std::memcpy(&bits, &positive, sizeof bits);
  const auto biased = static_cast<int>((bits >> 23) & 0xFF);
  const std::uint32_t fraction = bits & 0x7FFFFF;
  // The value is m × 2^e exactly.
  const std::uint64_t m = biased == 0 ? fraction : (fraction | 0x800000);
  const int e = biased == 0 ? -149 : biased - 150;
  const int log2 = 63 - std::countl_zero(m) + e;
  // floor(log2 × log10(2)): the decimal exponent or one below it.
  int k = (log2 * 78913) >> 18;
  U128 whole = 0;
  int half = 0;
  while (!scale(m, e, k, whole, half) || whole >= kDigitsEnd) ++k;
  auto digits = static_cast<std::uint32_t>(whole);
  if (half > 0 || (half == 0 && (digits & 1) != 0)) ++digits;
  if (digits == kDigitsEnd) {
    digits = kDigitsStart;
    ++k;
  }
  return {digits, k};
}

}  // namespace zivra
