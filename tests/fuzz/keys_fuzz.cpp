// Fuzzes the key handler: arbitrary streams of clicks and key-downs (any key code, any Shift
// state) on one calculator, with the invariants of the random key storms checked after every
// action. A failure prints the stream as a line for the replay tool.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "KeyInvariants.h"

namespace {

// Each action takes one byte, two for a key-down and three for a key-down with a code above
// 255: the first byte's top bit chooses a key-down, its next bit a two-byte code, its low
// three bits the Shift state; a click's byte names the key (modulo 18).
std::vector<zivra::test::Action> actions(const std::uint8_t* data, std::size_t size) {
  std::vector<zivra::test::Action> out;
  std::size_t i = 0;
  while (i < size) {
    const std::uint8_t b = data[i++];
    if ((b & 0x80) == 0) {
      out.push_back({.keyDown = false, .index = b % zivra::kKeyCount});
      continue;
    }
    int code = i < size ? data[i++] : 0;
    if ((b & 0x40) != 0 && i < size) code |= data[i++] << 8;
    out.push_back({.keyDown = true, .code = code, .shift = b & 7});
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<zivra::test::Action> steps = actions(data, size);
  zivra::test::Calculator calc;
  zivra::test::KeyInvariants check(calc);
  for (std::size_t at = 0; at < steps.size(); ++at) {
    const std::string broken = check.step(steps[at]);
    if (!broken.empty()) {
      std::string line;
      for (std::size_t k = 0; k <= at; ++k) line += (k ? " " : "") + steps[k].token();
      std::fprintf(stderr,
                   "keys fuzz: %s after action %zu; replay with:\n  echo \"%s\" | "
                   "build/bin/zivra-replay\n",
                   broken.c_str(), at + 1, line.c_str());
      std::abort();
    }
    if (check.closed()) break;
  }
  return 0;
}
