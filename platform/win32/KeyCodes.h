// The key code and Shift state that a form's KeyDown handler receives for a key message.
#pragma once

#include <cstdint>

namespace zivra {

// The main block of the keyboard follows the Swedish layout by physical key, whatever layout
// is active: a key's scan code decides its code there. Other keys (the keypad, Enter, the
// letters, the function keys) keep the code that the active layout gives them.
int swedishKeyCode(int virtualKey, unsigned scanCode, bool extended);

// The key code for a WM_KEYDOWN or WM_SYSKEYDOWN message.
int keyCodeOf(std::uintptr_t wParam, std::intptr_t lParam);

// kShiftBit, kCtrlBit and kAltBit, from the modifier states as the message found them.
int shiftState(bool shift, bool ctrl, bool alt);
// The Shift state of the key message being handled now.
int currentShiftState();

}  // namespace zivra
