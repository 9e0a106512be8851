#include "platform/qt/KeyCodes.h"

#include <array>

namespace zivra {
namespace {

constexpr int kShift = 1;
constexpr int kCtrl = 2;
constexpr int kAlt = 4;

// Windows virtual-key codes of the Swedish layout's punctuation keys.
constexpr int kOemPlus = 187;    // "+" "?"  right of 0
constexpr int kOemComma = 188;   // "," ";"
constexpr int kOemMinus = 189;   // "-" "_"  left of right Shift
constexpr int kOemPeriod = 190;  // "." ":"
constexpr int kOem2 = 191;       // "'" "*"  left of Enter (ISO)
constexpr int kOem3 = 192;       // "ö"
constexpr int kOem4 = 219;       // "´" "`"  right of "+"
constexpr int kOem5 = 220;       // "§" "½"  left of 1
constexpr int kOem6 = 221;       // "å"
constexpr int kOem1 = 186;       // "¨" "^"  right of "å"
constexpr int kOem7 = 222;       // "ä"
constexpr int kOem102 = 226;     // "<" ">"  left of Z (ISO)

struct ScanRow {
  int evdev;
  int keyCode;
};

// Physical keys of the main block, by Linux input code, to their Swedish-layout code.
constexpr std::array<ScanRow, 22> kMainBlock{{
    {2, '1'},      {3, '2'},        {4, '3'},         {5, '4'},        {6, '5'},       {7, '6'},
    {8, '7'},      {9, '8'},        {10, '9'},        {11, '0'},       {12, kOemPlus}, {13, kOem4},
    {41, kOem5},   {26, kOem6},     {27, kOem1},      {39, kOem3},     {40, kOem7},    {43, kOem2},
    {86, kOem102}, {51, kOemComma}, {52, kOemPeriod}, {53, kOemMinus},
}};
constexpr int kXkbOffset = 8;  // XKB keycode = evdev code + 8

struct MeaningRow {
  int qtKey;
  int keyCode;
  int shift;  // the Shift that the Swedish layout needs to type this character
};

// Characters of the main block, by the Swedish key (and Shift) that types them.
constexpr std::array<MeaningRow, 27> kSwedishCharacters{{
    {Qt::Key_Exclam, '1', kShift},     {Qt::Key_QuoteDbl, '2', kShift},
    {Qt::Key_NumberSign, '3', kShift}, {Qt::Key_currency, '4', kShift},
    {Qt::Key_Percent, '5', kShift},    {Qt::Key_Ampersand, '6', kShift},
    {Qt::Key_Slash, '7', kShift},      {Qt::Key_ParenLeft, '8', kShift},
    {Qt::Key_ParenRight, '9', kShift}, {Qt::Key_Equal, '0', kShift},
    {Qt::Key_Plus, kOemPlus, 0},       {Qt::Key_Question, kOemPlus, kShift},
    {Qt::Key_Minus, kOemMinus, 0},     {Qt::Key_Underscore, kOemMinus, kShift},
    {Qt::Key_Comma, kOemComma, 0},     {Qt::Key_Semicolon, kOemComma, kShift},
    {Qt::Key_Period, kOemPeriod, 0},   {Qt::Key_Colon, kOemPeriod, kShift},
    {Qt::Key_Apostrophe, kOem2, 0},    {Qt::Key_Asterisk, kOem2, kShift},
    {Qt::Key_Less, kOem102, 0},        {Qt::Key_Greater, kOem102, kShift},
    {Qt::Key_section, kOem5, 0},       {Qt::Key_onehalf, kOem5, kShift},
    {Qt::Key_Aring, kOem6, 0},         {Qt::Key_Odiaeresis, kOem3, 0},
    {Qt::Key_Adiaeresis, kOem7, 0},
}};

// The numeric keypad, by meaning, whatever the layout; with Num Lock off its keys arrive as
// the navigation keys and take their codes from kNamedKeys.
constexpr std::array<MeaningRow, 16> kKeypad{{
    {Qt::Key_0, 96, 0},
    {Qt::Key_1, 97, 0},
    {Qt::Key_2, 98, 0},
    {Qt::Key_3, 99, 0},
    {Qt::Key_4, 100, 0},
    {Qt::Key_5, 101, 0},
    {Qt::Key_6, 102, 0},
    {Qt::Key_7, 103, 0},
    {Qt::Key_8, 104, 0},
    {Qt::Key_9, 105, 0},
    {Qt::Key_Asterisk, 106, 0},
    {Qt::Key_Plus, 107, 0},
    {Qt::Key_Minus, 109, 0},
    {Qt::Key_Period, 110, 0},
    {Qt::Key_Comma, 110, 0},
    {Qt::Key_Slash, 111, 0},
}};

// Keys that have the same meaning on every layout.
constexpr std::array<MeaningRow, 28> kNamedKeys{{
    {Qt::Key_Backspace, 8, 0},    {Qt::Key_Tab, 9, 0},       {Qt::Key_Backtab, 9, 0},
    {Qt::Key_Clear, 12, 0},       {Qt::Key_Return, 13, 0},   {Qt::Key_Enter, 13, 0},
    {Qt::Key_Shift, 16, 0},       {Qt::Key_Control, 17, 0},  {Qt::Key_Alt, 18, 0},
    {Qt::Key_Pause, 19, 0},       {Qt::Key_CapsLock, 20, 0}, {Qt::Key_Escape, 27, 0},
    {Qt::Key_Space, 32, 0},       {Qt::Key_PageUp, 33, 0},   {Qt::Key_PageDown, 34, 0},
    {Qt::Key_End, 35, 0},         {Qt::Key_Home, 36, 0},     {Qt::Key_Left, 37, 0},
    {Qt::Key_Up, 38, 0},          {Qt::Key_Right, 39, 0},    {Qt::Key_Down, 40, 0},
    {Qt::Key_Print, 44, 0},       {Qt::Key_Insert, 45, 0},   {Qt::Key_Delete, 46, 0},
    {Qt::Key_Meta, 91, 0},        {Qt::Key_Menu, 93, 0},     {Qt::Key_NumLock, 144, 0},
    {Qt::Key_ScrollLock, 145, 0},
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
  if (modifiers & Qt::ShiftModifier) shift |= kShift;
  if (modifiers & Qt::ControlModifier) shift |= kCtrl;
  if (modifiers & Qt::AltModifier) shift |= kAlt;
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
  if (xkbKeycode != 0) {
    for (const ScanRow& row : kMainBlock) {
      if (static_cast<std::uint32_t>(row.evdev + kXkbOffset) == xkbKeycode) {
        return {row.keyCode, shift};
      }
    }
  }
  if (const MeaningRow* row = find(kNamedKeys, qtKey)) return {row->keyCode, shift};
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return {'0' + (qtKey - Qt::Key_0), shift};
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return {'A' + (qtKey - Qt::Key_A), shift};
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return {112 + (qtKey - Qt::Key_F1), shift};
  // A main-block character whose physical key is unknown: the Swedish key that types it.
  if (const MeaningRow* row = find(kSwedishCharacters, qtKey)) {
    return {row->keyCode, shift | row->shift};
  }
  return {0, shift};
}

}  // namespace zivra
