/*
 * Turns a key message's parameters into a key code, preferring the physical key's Swedish code
 * over the active layout's, and packs the modifier keys into bits.
 */
#include "platform/win32/KeyCodes.h"

#include <windows.h>

#include "platform/Keyboard.h"

namespace zivra {

int swedishKeyCode(int virtualKey, unsigned scanCode, bool extended) {
  // Extended keys share scan codes with the main block (keypad "/" is an extended 0x35).
  if (!extended) {
    if (const int code = swedishKeyAt(scanCode)) return code;
  }
  return virtualKey;
}

// Bits 16 to 23 of lParam hold the scan code and bit 24 the extended flag: 0x01350001 gives 0x35,
// extended, so wParam's code is kept.
int keyCodeOf(std::uintptr_t wParam, std::intptr_t lParam) {
  const auto bits = static_cast<std::uintptr_t>(lParam);
  const unsigned scanCode = static_cast<unsigned>((bits >> 16) & 0xFF);
  const bool extended = ((bits >> 24) & 1) != 0;
  return swedishKeyCode(static_cast<int>(wParam), scanCode, extended);
}

int shiftState(bool shift, bool ctrl, bool alt) {
  return (shift ? kShiftBit : 0) | (ctrl ? kCtrlBit : 0) | (alt ? kAltBit : 0);
}

int currentShiftState() {
  auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return shiftState(down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU));
}

}  // namespace zivra
