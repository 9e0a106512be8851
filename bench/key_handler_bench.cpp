// The key handler per key, over the in-memory backend: the handler with its evaluation,
// number text, strip and key availability, and every property write they make.
#include <benchmark/benchmark.h>

#include "app/Calculator.h"
#include "app/KeyAvailability.h"
#include "app/KeyTable.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "bench/KeyMix.h"
#include "bench/Spread.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// Reports the time per key, since one iteration replays the whole mix.
void perKey(benchmark::State& state, std::size_t keys) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * keys));
  state.counters["per_key"] =
      benchmark::Counter(static_cast<double>(state.iterations() * keys),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A click on each key in turn: the backend's click, then comSiffra_Click.
void BM_KeyClicks(benchmark::State& state) {
  const std::vector<int> keys = bench::keyMixIndices();
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  for (auto _ : state) {
    for (int k : keys) platform.click(key(k));
    benchmark::DoNotOptimize(platform.text(kTxtZivra));
  }
  perKey(state, keys.size());
}
BENCHMARK(BM_KeyClicks)->Apply(bench::withSpread);

// The same presses typed: the keyboard map, the handler and the focus move after each key.
void BM_KeyPresses(benchmark::State& state) {
  const std::vector<bench::KeyCode> codes = bench::keyMixCodes();
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  for (auto _ : state) {
    for (const bench::KeyCode& c : codes) platform.keyDown(c.code, c.shift);
    benchmark::DoNotOptimize(platform.text(kTxtZivra));
  }
  perKey(state, codes.size());
}
BENCHMARK(BM_KeyPresses)->Apply(bench::withSpread);

// One evaluation of an entry against a pending operator.
void BM_Beraekna(benchmark::State& state) {
  const char* entries[] = {"12,5", "7", "0,001", "3,141593", "1000000", "9999999"};
  const char* operators[] = {"+", "-", "*", "/"};
  std::size_t i = 0;
  CalculatorState s;
  for (auto _ : state) {
    s.Summa = 2.5f;
    s.Operator = operators[i & 3];
    benchmark::DoNotOptimize(Beraekna(s, entries[i % 6]));
    ++i;
  }
}
BENCHMARK(BM_Beraekna)->Apply(bench::withSpread);

// Enabling and disabling the keys after each kind of key, with the 17 property writes.
void BM_AktiveraKnappar(benchmark::State& state) {
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  CalculatorState s;
  s.Inmatning = "12,5";
  int index = 0;
  for (auto _ : state) {
    AktiveraKnappar(platform, s, index);
    index = index == kKeyBackspace ? 0 : index + 1;
  }
}
BENCHMARK(BM_AktiveraKnappar)->Apply(bench::withSpread);

// Start-up of the window logic over the in-memory backend, then "2 + 3 * 4 =".
void BM_StartAndCalculate(benchmark::State& state) {
  for (auto _ : state) {
    MemoryPlatform platform;
    frmZivra form(platform);
    platform.load(frmZivra::definition(), form);
    for (int k : {2, kKeyAdd, 3, kKeyMultiply, 4, kKeyEquals}) platform.click(key(k));
    benchmark::DoNotOptimize(platform.text(kTxtZivra));
  }
}
BENCHMARK(BM_StartAndCalculate)->Apply(bench::withSpread);

}  // namespace
}  // namespace zivra
