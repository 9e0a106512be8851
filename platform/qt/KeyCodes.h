// Qt key events as the Windows virtual-key codes and Shift state that the form's KeyDown
// handler takes. The main keyboard block follows the Swedish layout by physical key, so the
// same keys work whatever layout the desktop has; the keypad and the named keys go by meaning.
#pragma once

#include <cstdint>

#include <Qt>

namespace zivra {

struct VirtualKey {
  int keyCode = 0;  // 0: the key has no Windows counterpart
  int shift = 0;    // kShiftBit, kCtrlBit, kAltBit
  friend bool operator==(const VirtualKey&, const VirtualKey&) = default;
};

// `xkbKeycode` is the event's native scan code where it is an XKB keycode (X11 and Wayland:
// the evdev code + 8), 0 where there is none (synthesized events, the offscreen platform).
// Without it, a character of the main block is taken to come from the Swedish key that types
// it: "=" is Shift+0, "/" Shift+7, "*" Shift with the apostrophe key.
VirtualKey toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t xkbKeycode);

}  // namespace zivra
