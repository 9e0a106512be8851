// How fast the display text and the key handler are: the calculator is kept open all day and
// the replay tool runs millions of key sequences.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "app/Calculator.h"
#include "app/KeyTable.h"
#include "app/LeadingNumber.h"
#include "app/NumberText.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/memory/MemoryPlatform.h"

namespace {

std::vector<float> randomFloats(std::size_t n) {
  std::mt19937 rng(12345);
  std::vector<float> values;
  while (values.size() < n) {
    const std::uint32_t bits = rng();
    float f;
    std::memcpy(&f, &bits, sizeof f);
    if (std::isfinite(f)) values.push_back(f);
  }
  return values;
}

void BM_NumberText(benchmark::State& state) {
  const std::vector<float> values = randomFloats(4096);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zivra::numberText(values[i++ & 4095], ","));
  }
}
BENCHMARK(BM_NumberText);

void BM_ReadBack(benchmark::State& state) {
  std::vector<std::string> texts;
  for (float f : randomFloats(4096)) texts.push_back(zivra::numberText(f, "."));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zivra::leadingNumber(texts[i++ & 4095]));
  }
}
BENCHMARK(BM_ReadBack);

// Start-up of the window logic over the in-memory backend, then "2 + 3 * 4 =".
void BM_StartAndCalculate(benchmark::State& state) {
  for (auto _ : state) {
    zivra::MemoryPlatform platform;
    zivra::frmZivra form(platform);
    platform.load(zivra::frmZivra::definition(), form);
    for (int k : {2, zivra::kKeyAdd, 3, zivra::kKeyMultiply, 4, zivra::kKeyEquals})
      platform.click(zivra::key(k));
    benchmark::DoNotOptimize(platform.text(zivra::kTxtZivra));
  }
}
BENCHMARK(BM_StartAndCalculate);

}  // namespace

BENCHMARK_MAIN();
