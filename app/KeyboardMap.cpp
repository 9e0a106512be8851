#include "app/KeyboardMap.h"

#include <array>

#include "app/KeyTable.h"

namespace zivra {
namespace {

enum class ShiftRule {
  Any,        // the Shift state is not looked at
  None,       // no modifier at all
  ShiftBit,   // the Shift bit set, whatever Ctrl and Alt are
  CtrlOnly,   // Ctrl and no other modifier
  ShiftOnly,  // Shift and no other modifier
};

constexpr int kClose = -1;
constexpr int kCopy = -2;
constexpr int kPaste = -3;

struct Row {
  int first, last;  // key codes
  ShiftRule rule;
  int key;  // the key for `first`; a range maps code - first + key
};

// On the Swedish layout Shift+0 types "=", Shift+7 "/", and the key left of Enter "*" with
// Shift; "+" and "-" need no Shift.
constexpr std::array<Row, 21> kRows{{
    {vk::kEscape, vk::kEscape, ShiftRule::Any, kClose},
    {vk::kBack, vk::kBack, ShiftRule::Any, kKeyBackspace},
    {vk::k0, vk::k9, ShiftRule::None, 0},                           // main-row digits
    {vk::k0, vk::k0, ShiftRule::ShiftBit, kKeyEquals},              // Shift+0 "="
    {vk::k7, vk::k7, ShiftRule::ShiftBit, kKeyDivide},              // Shift+7 "/"
    {vk::kNumpad0, vk::kNumpad9, ShiftRule::Any, 0},                // keypad digits
    {vk::kDecimal, vk::kDecimal, ShiftRule::Any, kKeyComma},        // keypad decimal
    {vk::kOemComma, vk::kOemComma, ShiftRule::None, kKeyComma},     // ","
    {vk::kOemPeriod, vk::kOemPeriod, ShiftRule::None, kKeyComma},   // "."
    {vk::kAdd, vk::kAdd, ShiftRule::Any, kKeyAdd},                  // keypad "+"
    {vk::kOemPlus, vk::kOemPlus, ShiftRule::None, kKeyAdd},         // "+"
    {vk::kSubtract, vk::kSubtract, ShiftRule::Any, kKeySubtract},   // keypad "-"
    {vk::kOemMinus, vk::kOemMinus, ShiftRule::None, kKeySubtract},  // "-"
    {vk::kMultiply, vk::kMultiply, ShiftRule::Any, kKeyMultiply},   // keypad "*"
    {vk::kOem2, vk::kOem2, ShiftRule::ShiftBit, kKeyMultiply},      // Shift+' "*"
    {vk::kDivide, vk::kDivide, ShiftRule::Any, kKeyDivide},         // keypad "/"
    {vk::kDelete, vk::kDelete, ShiftRule::Any, kKeyClear},
    {vk::kC, vk::kC, ShiftRule::Any, kKeyClear},
    // Ctrl+Insert copies; Ctrl+C clears, as the letter C does with any modifier.
    {vk::kInsert, vk::kInsert, ShiftRule::CtrlOnly, kCopy},
    // Shift+Insert and Ctrl+V paste; V is no key of the calculator's otherwise.
    {vk::kInsert, vk::kInsert, ShiftRule::ShiftOnly, kPaste},
    {vk::kV, vk::kV, ShiftRule::CtrlOnly, kPaste},
}};

constexpr bool matches(ShiftRule rule, int shift) {
  switch (rule) {
    case ShiftRule::Any: return true;
    case ShiftRule::None: return shift == 0;
    case ShiftRule::ShiftBit: return (shift & kShiftBit) != 0;
    case ShiftRule::CtrlOnly: return shift == kCtrlBit;
    case ShiftRule::ShiftOnly: return shift == kShiftBit;
  }
  return false;
}

}  // namespace

std::optional<KeyPress> mapKey(int keyCode, int shift) {
  for (const Row& row : kRows) {
    if (keyCode < row.first || keyCode > row.last || !matches(row.rule, shift)) continue;
    if (row.key == kClose) return KeyPress{KeyPress::Kind::Close};
    if (row.key == kCopy) return KeyPress{KeyPress::Kind::Copy};
    if (row.key == kPaste) return KeyPress{KeyPress::Kind::Paste};
    return KeyPress{KeyPress::Kind::Key, row.key + (keyCode - row.first)};
  }
  return std::nullopt;
}

}  // namespace zivra
