#include "app/KeyboardMap.h"

#include <array>

#include "app/KeyTable.h"

namespace zivra {
namespace {

enum class ShiftRule {
  Any,       // the Shift state is not looked at
  None,      // no modifier at all
  ShiftBit,  // the Shift bit set, whatever Ctrl and Alt are
};

constexpr int kClose = -1;

struct Row {
  int first, last;  // key codes
  ShiftRule rule;
  int key;  // the key for `first`; a range maps code - first + key
};

// On the Swedish layout Shift+0 types "=", Shift+7 "/", and the key left of Enter "*" with
// Shift; "+" and "-" need no Shift.
constexpr std::array<Row, 18> kRows{{
    {27, 27, ShiftRule::Any, kClose},               // Esc
    {8, 8, ShiftRule::Any, kKeyBackspace},          // Backspace
    {48, 57, ShiftRule::None, 0},                   // main-row digits
    {48, 48, ShiftRule::ShiftBit, kKeyEquals},      // Shift+0 "="
    {55, 55, ShiftRule::ShiftBit, kKeyDivide},      // Shift+7 "/"
    {96, 105, ShiftRule::Any, 0},                   // keypad digits
    {110, 110, ShiftRule::Any, kKeyComma},          // keypad decimal
    {188, 188, ShiftRule::None, kKeyComma},         // ","
    {190, 190, ShiftRule::None, kKeyComma},         // "."
    {107, 107, ShiftRule::Any, kKeyAdd},            // keypad "+"
    {187, 187, ShiftRule::None, kKeyAdd},           // "+"
    {109, 109, ShiftRule::Any, kKeySubtract},       // keypad "-"
    {189, 189, ShiftRule::None, kKeySubtract},      // "-"
    {106, 106, ShiftRule::Any, kKeyMultiply},       // keypad "*"
    {191, 191, ShiftRule::ShiftBit, kKeyMultiply},  // Shift+' "*"
    {111, 111, ShiftRule::Any, kKeyDivide},         // keypad "/"
    {46, 46, ShiftRule::Any, kKeyClear},            // Delete
    {67, 67, ShiftRule::Any, kKeyClear},            // C
}};

constexpr bool matches(ShiftRule rule, int shift) {
  switch (rule) {
    case ShiftRule::Any: return true;
    case ShiftRule::None: return shift == 0;
    case ShiftRule::ShiftBit: return (shift & kShiftBit) != 0;
  }
  return false;
}

}  // namespace

std::optional<KeyPress> mapKey(int keyCode, int shift) {
  for (const Row& row : kRows) {
    if (keyCode < row.first || keyCode > row.last || !matches(row.rule, shift)) continue;
    if (row.key == kClose) return KeyPress{KeyPress::Kind::Close};
    return KeyPress{KeyPress::Kind::Key, row.key + (keyCode - row.first)};
  }
  return std::nullopt;
}

}  // namespace zivra
