/*
 * Looks up each non-blank character of the mix among the one-character key captions, then turns
 * those indices into key codes, so both lists hold the same presses in the same order.
 */
#include "bench/KeyMix.h"

#include <stdexcept>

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
  // The keys of the main keyboard a Swedish typist uses; Delete clears.
  constexpr KeyCode kCodes[kKeyCount] = {
      {48, 0},  {49, 0},          {50, 0},         {51, 0},         {52, 0},  {53, 0},
      {54, 0},  {55, 0},          {56, 0},         {57, 0},         {188, 0}, {187, 0},
      {189, 0}, {191, kShiftBit}, {55, kShiftBit}, {48, kShiftBit}, {46, 0},  {8, 0}};
  std::vector<KeyCode> codes;
  // The key index is the position in kCodes: index 13 gives code 191 with Shift.
  for (int index : keyMixIndices()) codes.push_back(kCodes[index]);
  return codes;
}

}  // namespace zivra::bench
