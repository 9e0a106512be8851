#include "tests/every_float/ExactDecimal.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "app/SevenDigits.h"

namespace zivra::exact {
namespace {

// An unsigned whole number of up to 384 bits: enough for m × 10^51 × 2^202 and the like, the
// largest products that the comparisons below form.
class Big {
 public:
  explicit Big(std::uint64_t v) { limbs_[0] = v; }

  void multiply(std::uint64_t factor) {
    unsigned __int128 carry = 0;
    for (std::uint64_t& limb : limbs_) {
      const unsigned __int128 p = static_cast<unsigned __int128>(limb) * factor + carry;
      limb = static_cast<std::uint64_t>(p);
      carry = p >> 64;
    }
    if (carry != 0) throw std::overflow_error("Big: product too large");
  }

  void multiplyByPowerOf10(int n) {
    constexpr std::uint64_t kTen19 = 10000000000000000000ULL;
    for (; n >= 19; n -= 19) multiply(kTen19);
    std::uint64_t rest = 1;
    for (; n > 0; --n) rest *= 10;
    multiply(rest);
  }

  void shiftLeft(int bits) {
    const int words = bits / 64, rest = bits % 64;
    // Nothing may be shifted out at the top.
    for (int i = kLimbs - words; i < kLimbs; ++i)
      if (i >= 0 && limbs_[i] != 0) throw std::overflow_error("Big: shift too large");
    if (words < kLimbs && rest != 0 && (limbs_[kLimbs - 1 - words] >> (64 - rest)) != 0)
      throw std::overflow_error("Big: shift too large");
    for (int i = kLimbs - 1; i >= 0; --i) {
      const int from = i - words;
      std::uint64_t v = 0;
      if (from >= 0) {
        v = limbs_[from] << rest;
        if (rest != 0 && from >= 1) v |= limbs_[from - 1] >> (64 - rest);
      }
      limbs_[i] = v;
    }
  }

  friend int compare(const Big& x, const Big& y) {
    for (int i = kLimbs - 1; i >= 0; --i)
      if (x.limbs_[i] != y.limbs_[i]) return x.limbs_[i] < y.limbs_[i] ? -1 : 1;
    return 0;
  }

 private:
  static constexpr int kLimbs = 6;
  std::array<std::uint64_t, kLimbs> limbs_{};
};

Big expand(std::uint64_t a, int p10, int p2) {
  Big b(a);
  b.multiplyByPowerOf10(p10);
  b.shiftLeft(p2);
  return b;
}

// Round to nearest, halves to even, of a value lying in [q - 1/2, q + 1/2] for some whole q
// near the estimate: adjusts the estimate until it holds. unit is 10^unitP10 × 2^unitP2; the
// value is x. Returns q with x ≈ q × unit.
std::uint64_t nearestMultiple(Scaled x, std::uint64_t estimate, int unitP10, int unitP2) {
  std::uint64_t q = estimate;
  const Scaled twice{x.a, x.p10, x.p2 + 1};
  for (;;) {
    // 2x against (2q + 1) × unit and (2q - 1) × unit.
    const int above = compare(twice, Scaled{2 * q + 1, unitP10, unitP2});
    if (above > 0 || (above == 0 && q % 2 == 1)) {
      ++q;
      continue;
    }
    if (q == 0) return q;
    const int below = compare(twice, Scaled{2 * q - 1, unitP10, unitP2});
    if (below < 0 || (below == 0 && q % 2 == 1)) {
      --q;
      continue;
    }
    return q;
  }
}

}  // namespace

int compare(Scaled x, Scaled y) {
  const int d10 = x.p10 - y.p10, d2 = x.p2 - y.p2;
  const Big left = expand(x.a, d10 > 0 ? d10 : 0, d2 > 0 ? d2 : 0);
  const Big right = expand(y.a, d10 < 0 ? -d10 : 0, d2 < 0 ? -d2 : 0);
  return compare(left, right);
}

Scaled ofFloat(float positive) {
  std::uint32_t bits;
  std::memcpy(&bits, &positive, sizeof bits);
  const std::uint32_t fraction = bits & 0x7FFFFFu;
  const int biased = static_cast<int>(bits >> 23) & 0xFF;
  if (biased == 0) return {fraction, 0, -149};  // subnormal
  return {fraction | 0x800000u, 0, biased - 150};
}

Decimal7 roundTo7(float positive) {
  const Scaled v = ofFloat(positive);
  // The decimal exponent X with 10^X <= v < 10^(X+1): an estimate, then made exact.
  int x = static_cast<int>(std::floor(std::log10(static_cast<double>(positive))));
  while (compare(v, Scaled{1, x, 0}) < 0) --x;
  while (compare(v, Scaled{1, x + 1, 0}) >= 0) ++x;
  // v / 10^(X-(P-1)) lies in [10^(P-1), 10^P) for P significant digits; the estimate only
  // seeds the exact search.
  constexpr int kLast = kSignificantDigits - 1;
  const auto estimate = static_cast<std::uint64_t>(
      std::llround(static_cast<double>(positive) / std::pow(10.0, x - kLast)));
  std::uint64_t q = nearestMultiple(v, estimate, x - kLast, 0);
  if (q == powerOf10(kSignificantDigits)) {
    q = powerOf10(kLast);
    ++x;
  }
  return {static_cast<std::uint32_t>(q), x};
}

double nearestDouble(std::uint64_t digits, int p10) {
  const Scaled r{digits, p10, 0};
  const double estimate = static_cast<double>(digits) * std::pow(10.0, p10);
  // Candidates c = M × 2^E with M of 53 bits; r is nearest to c when it lies between the
  // midpoints to c's two neighbours.
  int e;
  const double fraction = std::frexp(estimate, &e);
  auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  e -= 53;
  for (;;) {
    // Above the midpoint to the next larger double, (2M + 1) × 2^(E-1)?
    const int above = compare(r, Scaled{2 * m + 1, 0, e - 1});
    if (above > 0 || (above == 0 && m % 2 == 1)) {
      if (++m == (1ULL << 53)) m >>= 1, ++e;
      continue;
    }
    // Below the midpoint to the next smaller one: (2M - 1) × 2^(E-1), or (4M - 1) × 2^(E-2)
    // when M is the smallest 53-bit significand and the smaller neighbour has a finer step.
    const bool bottom = m == (1ULL << 52);
    const int below =
        bottom ? compare(r, Scaled{4 * m - 1, 0, e - 2}) : compare(r, Scaled{2 * m - 1, 0, e - 1});
    if (below < 0 || (below == 0 && m % 2 == 1)) {
      if (bottom)
        m = (1ULL << 53) - 1, --e;
      else
        --m;
      continue;
    }
    return std::ldexp(static_cast<double>(m), e);
  }
}

}  // namespace zivra::exact
