#include "bench/KeyMix.h"

#include <optional>
#include <stdexcept>
#include <string>

#include "app/KeyTable.h"
#include "app/KeyboardMap.h"

namespace zivra::bench {

std::vector<int> keyMixIndices() {
  std::vector<int> keys;
  for (char c : kKeyMix) {
    if (c == ' ') continue;
    bool found = false;
    for (const KeyDef& k : kKeys) {
      if (k.caption.size() == 1 && k.caption[0] == c) {
        keys.push_back(k.index);
        found = true;
      }
    }
    // Throwing keeps an unmatched character from silently shortening the mix.
    if (!found) throw std::logic_error(std::string("no key for ") + c);
  }
  return keys;
}

std::vector<KeyCode> keyMixCodes() {
  // The keys of the main keyboard a Swedish typist uses, as the keyboard map has them: for
  // each calculator key the lowest code off the numeric keypad that types it, without Shift
  // where that will do (so Delete clears, and Shift+0 is "=").
  std::vector<KeyCode> byKey(kKeys.size(), KeyCode{-1, 0});
  for (int code = 1; code < 256; ++code) {
    if (code >= vk::kNumpad0 && code <= vk::kDivide) continue;
    for (int shift : {0, kShiftBit}) {
      const std::optional<KeyPress> press = mapKey(code, shift);
      if (!press || press->kind != KeyPress::Kind::Key) continue;
      KeyCode& k = byKey[static_cast<std::size_t>(press->index)];
      if (k.code < 0) k = KeyCode{code, shift};
    }
  }
  std::vector<KeyCode> codes;
  for (int index : keyMixIndices()) {
    const KeyCode k = byKey[static_cast<std::size_t>(index)];
    if (k.code < 0)
      throw std::logic_error("no key of the main keyboard types key " + std::to_string(index));
    codes.push_back(k);
  }
  return codes;
}

}  // namespace zivra::bench
