// The every-float check: goes through single-precision bit patterns on all cores and checks
// each finite value's number text, form, read-back and re-entry (FloatCheck.h).
//   zivra_every_float            the fixed sample (every exponent and boundary)
//   zivra_every_float --all      all 2^32 patterns
//   --threads=N                  instead of one thread per core
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/every_float/ExactDecimal.h"
#include "tests/every_float/FloatCheck.h"
#include "tests/every_float/Sample.h"

namespace {

using namespace zivra::everyfloat;

// Limits the messages kept by each worker and in the final list; failures beyond it are still
// counted.
constexpr std::size_t kFailuresShown = 100;

// Copying the bytes keeps the exact pattern, the sign of zero included, where a numeric conversion
// would change it.
float ofBits(std::uint32_t bits) {
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

// The exact method itself, on values whose answers are known by hand: a wrong oracle would
// let every check pass.
int oracleFailures() {
  struct Known {
    std::uint32_t bits;
    const char* text;
  };
  // The rows include the smallest subnormal, the smallest normal and the largest finite float.
  // 0x4B18967F and 0x4B189680 are neighbours on either side of the change to exponent form at
  // 10^7, and 0x80000000 is negative zero, which must show without a sign.
  static constexpr Known kKnown[] = {
      {0x3EAAAAAB, "0,3333333"},    {0x3F2AAAAB, "0,6666667"},    {0x4B800000, "1,677722E+07"},
      {0x7F7FFFFF, "3,402823E+38"}, {0x00000001, "1,401298E-45"}, {0x00800000, "1,175494E-38"},
      {0x4B3C614B, "1,234568E+07"},  // 12345675, a half: to the even 8
      {0x4B3C6155, "1,234568E+07"},  // 12345685, a half: to the even 8
      {0x4B18967F, "9999999"},      {0x4B189680, "1E+07"},        {0x38D1B717, "0,0001"},
      {0x3851B717, "5E-05"},        {0xC0000000, "-2"},           {0x80000000, "0"},
      {0x3DCCCCCD, "0,1"},          {0x3D088889, "0,03333334"},
  };
  int failures = 0;
  // The loop goes on after a mismatch so that one run prints every wrong answer.
  for (const Known& k : kKnown) {
    const std::string got = expectedText(ofBits(k.bits));
    if (got != k.text) {
      std::printf("oracle: %08X gives %s, known %s\n", k.bits, got.c_str(), k.text);
      ++failures;
    }
  }
  // 0.1 read back: the double nearest to 1 × 10^-1, then single precision.
  if (static_cast<float>(zivra::exact::nearestDouble(1, -1)) != 0.1f) {
    std::printf("oracle: 1E-01 does not read as 0.1f\n");
    ++failures;
  }
  return failures;
}

// Each worker fills its own Tally without locking and adds it to the shared one at the end.
// Patterns left out because another run covers them appear in neither checked nor skipped.
struct Tally {
  std::uint64_t checked = 0, skipped = 0, failed = 0, reshown = 0;
  std::vector<Failure> shown;
};

}  // namespace

// The exit status is 0 when all checks pass, 1 for a failed pattern or a failed oracle, and 2 for
// wrong arguments.
int main(int argc, char** argv) {
  bool all = false;
  // hardware_concurrency may return 0 when the number is unknown; one worker is then used.
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--all") {
      all = true;
    } else if (arg.starts_with("--threads=") && std::stoi(arg.substr(10)) > 0) {
      threads = static_cast<unsigned>(std::stoi(arg.substr(10)));
    } else {
      std::fprintf(stderr, "usage: zivra_every_float [--all] [--threads=N]\n");
      return 2;
    }
  }
  // This comes before any worker starts, because results compared with a wrong oracle would mean
  // nothing.
  if (oracleFailures() != 0) return 1;

  // Work in slices of at most 2^16 patterns, handed out in turn.
  struct Slice {
    std::uint64_t first, count, stride, skip;
  };
  std::vector<Slice> slices;
  // done counts patterns, not bit values, so a slice's start moves by done times the stride. The
  // sample's stride run has 17111424 patterns and gives 262 slices: the second starts at 65536 ×
  // 251 = 16449536, and the last holds the remaining 6528.
  for (const Run& r : all ? everyPattern() : fixedSample())
    for (std::uint64_t done = 0; done < r.count; done += 1 << 16)
      slices.push_back({r.first + done * r.stride, std::min<std::uint64_t>(1 << 16, r.count - done),
                        r.stride, r.skip});

  std::atomic<std::size_t> next{0};
  std::mutex mutex;
  Tally total;
  const auto start = std::chrono::steady_clock::now();
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    // The workers use main's locals by reference, so these must outlive the joins below, and
    // slices must not change once the first worker runs.
    workers.emplace_back([&] {
      Tally mine;
      // fetch_add gives each index to exactly one worker, so slices need no lock and a fast worker
      // simply takes more. A worker stops at its first index past the end.
      for (std::size_t s; (s = next.fetch_add(1)) < slices.size();) {
        for (std::uint64_t i = 0; i < slices[s].count; ++i) {
          const std::uint64_t pattern = slices[s].first + i * slices[s].stride;
          // The stride run has skip 0 and therefore keeps these multiples; only the runs beside it
          // drop them, so no pattern is checked twice.
          if (slices[s].skip != 0 && pattern % slices[s].skip == 0) continue;
          const auto bits = static_cast<std::uint32_t>(pattern);
          // checkPattern returns an empty outcome for infinities and NaNs, so without this test
          // they would count as checked. With --all they number 2 × 2^23 = 16777216.
          if (!std::isfinite(ofBits(bits))) {
            ++mine.skipped;
            continue;
          }
          ++mine.checked;
          Outcome o = checkPattern(bits);
          mine.reshown += o.reshownDifferently;
          if (o.failure) {
            ++mine.failed;
            if (mine.shown.size() < kFailuresShown) mine.shown.push_back(std::move(*o.failure));
          }
        }
      }
      // Taken once per worker, after its last slice, so the lock costs nothing during the checks.
      const std::lock_guard lock(mutex);
      total.checked += mine.checked;
      total.skipped += mine.skipped;
      total.failed += mine.failed;
      total.reshown += mine.reshown;
      for (Failure& f : mine.shown)
        if (total.shown.size() < kFailuresShown) total.shown.push_back(std::move(f));
    });
  }
  // total is read without the lock from here on, which is valid only because every worker has
  // ended.
  for (std::thread& w : workers) w.join();
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Workers finish in varying order, so the kept failures are sorted by pattern. Negative values
  // come last, since the sign is the top bit.
  std::sort(total.shown.begin(), total.shown.end(),
            [](const Failure& a, const Failure& b) { return a.bits < b.bits; });
  for (const Failure& f : total.shown) std::printf("FAIL %08X: %s\n", f.bits, f.what.c_str());
  using ull = unsigned long long;
  // The casts match %llu on platforms where std::uint64_t is unsigned long.
  std::printf(
      "%s: %llu finite values checked, %llu not finite skipped, %llu failures; %llu read "
      "back below a power of ten and shown with its finer digits; %.1f s on %u threads\n",
      all ? "all patterns" : "fixed sample", static_cast<ull>(total.checked),
      static_cast<ull>(total.skipped), static_cast<ull>(total.failed),
      static_cast<ull>(total.reshown), seconds, threads);
  // Values counted as reshown are allowed and do not affect the status.
  return total.failed == 0 ? 0 : 1;
}
