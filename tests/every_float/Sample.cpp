#include "tests/every_float/Sample.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace zivra::everyfloat {
namespace {

constexpr std::uint32_t kSign = 0x80000000u;

std::uint32_t bitsOf(float f) {
  std::uint32_t b;
  std::memcpy(&b, &f, sizeof b);
  return b;
}

constexpr std::uint64_t kStride = 251;

// The patterns within reach ulps of a positive value, and of its negative.
void around(std::vector<Run>& runs, double positive, std::uint64_t reach) {
  const std::uint64_t centre = bitsOf(static_cast<float>(positive));
  const std::uint64_t first = centre > reach ? centre - reach : 0;
  runs.push_back({first, 2 * reach + 1});
  runs.push_back({first | kSign, 2 * reach + 1});
}

// The runs of consecutive patterns sorted and merged, so that none is checked twice.
std::vector<Run> merged(std::vector<Run> runs) {
  std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.first < b.first; });
  std::vector<Run> out;
  for (const Run& r : runs) {
    if (!out.empty() && r.first <= out.back().first + out.back().count)
      out.back().count = std::max(out.back().count, r.first + r.count - out.back().first);
    else
      out.push_back(r);
  }
  return out;
}

}  // namespace

std::vector<Run> everyPattern() {
  return {{0, 1ULL << 32}};
}

std::vector<Run> fixedSample() {
  std::vector<Run> consecutive;
  // Every exponent with its smallest and largest significands, both signs.
  for (std::uint64_t exponent = 0; exponent < 255; ++exponent) {
    const std::uint64_t base = exponent << 23;
    for (const std::uint64_t sign : {std::uint64_t{0}, std::uint64_t{kSign}}) {
      consecutive.push_back({sign | base, 64});
      consecutive.push_back({sign | (base + 0x7FFFC0), 64});
    }
  }
  // Around each power of ten: the form changes at 1E+07 and 0.0001, and just below each power
  // the rounding to 7 digits carries into it (from 9999999.5 × 10^(k-7) up).
  for (int k = -45; k <= 38; ++k) around(consecutive, std::pow(10.0, k), 512);
  // Exact halves between two 7-digit texts, where only the tie to even decides: every whole
  // number from 10^7 to 2^24, and every half in [2^22, 2^23).
  const std::uint64_t tenMillion = bitsOf(1e7f), top = bitsOf(16777216.0f);
  consecutive.push_back({tenMillion, top - tenMillion + 1});
  const std::uint64_t halves = bitsOf(4194304.0f);
  consecutive.push_back({halves, bitsOf(8388608.0f) - halves});

  // A prime stride through all patterns (every exponent, both signs, mixed significands),
  // then the runs above without the stride's patterns.
  std::vector<Run> runs{{0, ((1ULL << 32) - 1) / kStride + 1, kStride}};
  for (Run r : merged(std::move(consecutive))) {
    r.skip = kStride;
    runs.push_back(r);
  }
  return runs;
}

}  // namespace zivra::everyfloat
