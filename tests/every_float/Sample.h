// Which bit patterns a run goes through: all 2^32, or a fixed sample that reaches every
// exponent, every decimal boundary and the exact halves, small enough for every test run.
#pragma once

#include <cstdint>
#include <vector>

namespace zivra::everyfloat {

// The patterns first, first + stride, ... (count of them), leaving out the multiples of skip
// (which another run already covers) when skip is not 0.
struct Run {
  std::uint64_t first;
  std::uint64_t count;
  std::uint64_t stride = 1;
  std::uint64_t skip = 0;
};

std::vector<Run> everyPattern();
// Each pattern at most once.
std::vector<Run> fixedSample();

}  // namespace zivra::everyfloat
