// The number text and the leading-number value over random finite floats: the display's text
// is made after every key, and the replay tool makes millions.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/LeadingNumber.h"
#include "app/NumberText.h"
#include "bench/Spread.h"

namespace zivra {
namespace {

constexpr std::size_t kValues = 4096;  // a power of two, for the index mask

std::vector<float> randomFloats() {
  std::mt19937 rng(12345);
  std::vector<float> values;
  while (values.size() < kValues) {
    const std::uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  return values;
}

void BM_NumberText(benchmark::State& state) {
  const std::vector<float> values = randomFloats();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(numberText(values[i++ & (kValues - 1)], ","));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberText)->Apply(bench::withSpread);

// The values a calculation shows: results of a few digits, most of them positional.
void BM_NumberTextTypical(benchmark::State& state) {
  const float values[] = {20, 12.5f, 0.3333333f, 1250, -7.25f, 1e8f, 0.001f, 99999.99f};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(numberText(values[i++ & 7], ","));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_NumberTextTypical)->Apply(bench::withSpread);

void BM_LeadingNumber(benchmark::State& state) {
  std::vector<std::string> texts;
  for (float f : randomFloats()) texts.push_back(numberText(f, "."));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(leadingNumber(texts[i++ & (kValues - 1)]));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LeadingNumber)->Apply(bench::withSpread);

}  // namespace
}  // namespace zivra
