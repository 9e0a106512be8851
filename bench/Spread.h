// The spread of a benchmark's repetitions beside Google Benchmark's mean, median and standard
// deviation: the fastest and the slowest. On a shared machine the median with its range says
// more than the mean.
//
//   zivra_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace zivra::bench {

inline void withSpread(benchmark::internal::Benchmark* b) {
  b->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
  b->ComputeStatistics(
      "max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); });
}

}  // namespace zivra::bench
