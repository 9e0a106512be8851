// Key presses to calculator keys: Windows virtual-key codes of the Swedish layout's main
// keyboard and of the numeric keypad.
#pragma once

#include <optional>

#include "platform/Keyboard.h"

namespace zivra {

struct KeyPress {
  // Copy: puts the main display's text on the clipboard (Ctrl+Insert). Paste: types the
  // clipboard's text as keys (Shift+Insert, Ctrl+V).
  enum class Kind { Key, Close, Copy, Paste } kind;
  int index = -1;  // the key for Kind::Key
  friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// What a key-down with this code and Shift state means; empty when it is ignored.
std::optional<KeyPress> mapKey(int keyCode, int shift);

}  // namespace zivra
