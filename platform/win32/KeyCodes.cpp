#include "platform/win32/KeyCodes.h"

#include <windows.h>

#include <array>

namespace zivra {
namespace {

struct ScanRow {
  unsigned scanCode;  // set 1, as Windows reports it in a key message
  int keyCode;        // what the Swedish layout makes of that key
};

// The main block's keys whose code differs between layouts, by physical place.
constexpr std::array<ScanRow, 22> kMainBlock{{
    {0x02, '1'}, {0x03, '2'}, {0x04, '3'}, {0x05, '4'}, {0x06, '5'}, {0x07, '6'},
    {0x08, '7'}, {0x09, '8'}, {0x0A, '9'}, {0x0B, '0'}, {0x0C, 187},  // "+" "?"  right of 0
    {0x0D, 219},                                                      // "´" "`"
    {0x29, 220},                                                      // "§" "½"  left of 1
    {0x1A, 221},                                                      // "å"
    {0x1B, 186},                                                      // "¨" "^"
    {0x27, 192},                                                      // "ö"
    {0x28, 222},                                                      // "ä"
    {0x2B, 191},  // "'" "*"  left of Enter (ISO)
    {0x56, 226},  // "<" ">"  left of Z (ISO)
    {0x33, 188},  // "," ";"
    {0x34, 190},  // "." ":"
    {0x35, 189},  // "-" "_"
}};

}  // namespace

int swedishKeyCode(int virtualKey, unsigned scanCode, bool extended) {
  // Extended keys share scan codes with the main block (keypad "/" is an extended 0x35).
  if (!extended) {
    for (const ScanRow& row : kMainBlock) {
      if (row.scanCode == scanCode) return row.keyCode;
    }
  }
  return virtualKey;
}

int keyCodeOf(std::uintptr_t wParam, std::intptr_t lParam) {
  const auto bits = static_cast<std::uintptr_t>(lParam);
  const unsigned scanCode = static_cast<unsigned>((bits >> 16) & 0xFF);
  const bool extended = ((bits >> 24) & 1) != 0;
  return swedishKeyCode(static_cast<int>(wParam), scanCode, extended);
}

int shiftState(bool shift, bool ctrl, bool alt) {
  return (shift ? 1 : 0) | (ctrl ? 2 : 0) | (alt ? 4 : 0);
}

int currentShiftState() {
  auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return shiftState(down(VK_SHIFT), down(VK_CONTROL), down(VK_MENU));
}

}  // namespace zivra
