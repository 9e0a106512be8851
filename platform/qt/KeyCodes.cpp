#include "platform/qt/KeyCodes.h"

#include <array>

#include "platform/Keyboard.h"

namespace zivra {
namespace {

constexpr int kXkbOffset = 8;  // XKB keycode = Linux input code + 8

struct MeaningRow {
  int qtKey;
  int keyCode;
};

// The numeric keypad, by meaning, whatever the layout; with Num Lock off its keys arrive as
// the navigation keys and take their codes from kNamedKeys.
constexpr std::array<MeaningRow, 16> kKeypad{{
    {Qt::Key_0, vk::kNumpad0},
    {Qt::Key_1, vk::kNumpad0 + 1},
    {Qt::Key_2, vk::kNumpad0 + 2},
    {Qt::Key_3, vk::kNumpad0 + 3},
    {Qt::Key_4, vk::kNumpad0 + 4},
    {Qt::Key_5, vk::kNumpad0 + 5},
    {Qt::Key_6, vk::kNumpad0 + 6},
    {Qt::Key_7, vk::kNumpad0 + 7},
    {Qt::Key_8, vk::kNumpad0 + 8},
    {Qt::Key_9, vk::kNumpad9},
    {Qt::Key_Asterisk, vk::kMultiply},
    {Qt::Key_Plus, vk::kAdd},
    {Qt::Key_Minus, vk::kSubtract},
    {Qt::Key_Period, vk::kDecimal},
    {Qt::Key_Comma, vk::kDecimal},
    {Qt::Key_Slash, vk::kDivide},
}};

// Keys that have the same meaning on every layout.
constexpr std::array<MeaningRow, 28> kNamedKeys{{
    {Qt::Key_Backspace, vk::kBack},
    {Qt::Key_Tab, vk::kTab},
    {Qt::Key_Backtab, vk::kTab},
    {Qt::Key_Clear, vk::kClear},
    {Qt::Key_Return, vk::kReturn},
    {Qt::Key_Enter, vk::kReturn},
    {Qt::Key_Shift, vk::kShift},
    {Qt::Key_Control, vk::kControl},
    {Qt::Key_Alt, vk::kMenu},
    {Qt::Key_Pause, vk::kPause},
    {Qt::Key_CapsLock, vk::kCapital},
    {Qt::Key_Escape, vk::kEscape},
    {Qt::Key_Space, vk::kSpace},
    {Qt::Key_PageUp, vk::kPrior},
    {Qt::Key_PageDown, vk::kNext},
    {Qt::Key_End, vk::kEnd},
    {Qt::Key_Home, vk::kHome},
    {Qt::Key_Left, vk::kLeft},
    {Qt::Key_Up, vk::kUp},
    {Qt::Key_Right, vk::kRight},
    {Qt::Key_Down, vk::kDown},
    {Qt::Key_Print, vk::kSnapshot},
    {Qt::Key_Insert, vk::kInsert},
    {Qt::Key_Delete, vk::kDelete},
    {Qt::Key_Meta, vk::kLWin},
    {Qt::Key_Menu, vk::kApps},
    {Qt::Key_NumLock, vk::kNumLock},
    {Qt::Key_ScrollLock, vk::kScroll},
}};

template <std::size_t N>
const MeaningRow* find(const std::array<MeaningRow, N>& table, int qtKey) {
  for (const MeaningRow& row : table) {
    if (row.qtKey == qtKey) return &row;
  }
  return nullptr;
}

int shiftState(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= kShiftBit;
  if (modifiers & Qt::ControlModifier) shift |= kCtrlBit;
  if (modifiers & Qt::AltModifier) shift |= kAltBit;
  // AltGr, which Qt reports as the group switch: Windows reports it as Ctrl+Alt, so that
  // AltGr with a digit ("}" and "@" on the Swedish layout) types nothing into the calculator.
  if (modifiers & Qt::GroupSwitchModifier) shift |= kCtrlBit | kAltBit;
  return shift;
}

}  // namespace

VirtualKey toVirtualKey(int qtKey, Qt::KeyboardModifiers modifiers, std::uint32_t xkbKeycode) {
  const int shift = shiftState(modifiers);
  if (modifiers & Qt::KeypadModifier) {
    if (const MeaningRow* row = find(kKeypad, qtKey)) return {row->keyCode, shift};
    if (const MeaningRow* row = find(kNamedKeys, qtKey)) return {row->keyCode, shift};
    return {0, shift};
  }
  if (xkbKeycode > kXkbOffset) {
    if (const int code = swedishKeyAt(xkbKeycode - kXkbOffset)) return {code, shift};
  }
  if (const MeaningRow* row = find(kNamedKeys, qtKey)) return {row->keyCode, shift};
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return {vk::k0 + (qtKey - Qt::Key_0), shift};
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return {vk::kA + (qtKey - Qt::Key_A), shift};
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return {vk::kF1 + (qtKey - Qt::Key_F1), shift};
  // A main-block character whose physical key is unknown: the Swedish key that types it. Qt's
  // codes for Latin-1 characters are their code points, letters in upper case.
  if (qtKey > 0 && qtKey < 0x100) {
    if (const TypedCharacter* c = swedishKeyFor(static_cast<char32_t>(qtKey))) {
      return {c->keyCode, shift | c->shift};
    }
  }
  return {0, shift};
}

}  // namespace zivra
