// The keyboard as the forms' KeyDown handler sees it: Windows virtual-key codes, the Shift
// state bits, and the Swedish layout's main block by physical key. The key map, both real
// backends' key translation, the in-memory backend and the tests all take them from here.
#pragma once

#include <array>

namespace zivra {

// Bits of the Shift state that KeyDown receives.
inline constexpr int kShiftBit = 1;
inline constexpr int kCtrlBit = 2;
inline constexpr int kAltBit = 4;

// Windows virtual-key codes. Digits and letters are their upper-case ASCII codes ('0', 'A').
namespace vk {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kClear = 12;
inline constexpr int kReturn = 13;
inline constexpr int kShift = 16;
inline constexpr int kControl = 17;
inline constexpr int kMenu = 18;  // Alt
inline constexpr int kPause = 19;
inline constexpr int kCapital = 20;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPrior = 33;
inline constexpr int kNext = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kSnapshot = 44;
inline constexpr int kInsert = 45;
inline constexpr int kDelete = 46;
inline constexpr int k0 = '0';
inline constexpr int k7 = '7';
inline constexpr int k9 = '9';
inline constexpr int kA = 'A';
inline constexpr int kC = 'C';
inline constexpr int kV = 'V';
inline constexpr int kZ = 'Z';
inline constexpr int kLWin = 91;
inline constexpr int kApps = 93;
inline constexpr int kNumpad0 = 96;
inline constexpr int kNumpad9 = 105;
inline constexpr int kMultiply = 106;
inline constexpr int kAdd = 107;
inline constexpr int kSubtract = 109;
inline constexpr int kDecimal = 110;
inline constexpr int kDivide = 111;
inline constexpr int kF1 = 112;
inline constexpr int kNumLock = 144;
inline constexpr int kScroll = 145;
// The punctuation keys of the Swedish layout, named by what they type there.
inline constexpr int kOem1 = 186;       // "¨" "^"  right of "å"
inline constexpr int kOemPlus = 187;    // "+" "?"  right of 0
inline constexpr int kOemComma = 188;   // "," ";"
inline constexpr int kOemMinus = 189;   // "-" "_"  left of right Shift
inline constexpr int kOemPeriod = 190;  // "." ":"
inline constexpr int kOem2 = 191;       // "'" "*"  left of Enter (ISO)
inline constexpr int kOem3 = 192;       // "ö"
inline constexpr int kOem4 = 219;       // "´" "`"  right of "+"
inline constexpr int kOem5 = 220;       // "§" "½"  left of 1
inline constexpr int kOem6 = 221;       // "å"
inline constexpr int kOem7 = 222;       // "ä"
inline constexpr int kOem102 = 226;     // "<" ">"  left of Z (ISO)
}  // namespace vk

// One key of the main block whose code differs between layouts, by its place: the PC scan
// code (set 1, as a Windows key message reports it; Linux's input codes are the same numbers
// for these keys) and the code that the Swedish layout gives it.
struct PhysicalKey {
  unsigned scanCode;
  int keyCode;
};

inline constexpr std::array<PhysicalKey, 22> kSwedishMainBlock{{
    {0x02, '1'},           {0x03, '2'},           {0x04, '3'},
    {0x05, '4'},           {0x06, '5'},           {0x07, '6'},
    {0x08, '7'},           {0x09, '8'},           {0x0A, '9'},
    {0x0B, '0'},           {0x0C, vk::kOemPlus},  {0x0D, vk::kOem4},
    {0x29, vk::kOem5},     {0x1A, vk::kOem6},     {0x1B, vk::kOem1},
    {0x27, vk::kOem3},     {0x28, vk::kOem7},     {0x2B, vk::kOem2},
    {0x56, vk::kOem102},   {0x33, vk::kOemComma}, {0x34, vk::kOemPeriod},
    {0x35, vk::kOemMinus},
}};

// The Swedish code of the main-block key at this place; 0 when the place is not in the table.
constexpr int swedishKeyAt(unsigned scanCode) {
  for (const PhysicalKey& k : kSwedishMainBlock) {
    if (k.scanCode == scanCode) return k.keyCode;
  }
  return 0;
}

// A character of the main block, by the Swedish key and the Shift that type it. Characters
// are Unicode code points, letters in upper case.
struct TypedCharacter {
  char32_t character;
  int keyCode;
  int shift;
};

inline constexpr std::array<TypedCharacter, 27> kSwedishCharacters{{
    {U'!', '1', kShiftBit},    {U'"', '2', kShiftBit},
    {U'#', '3', kShiftBit},    {U'\u00A4', '4', kShiftBit},  // "¤"
    {U'%', '5', kShiftBit},    {U'&', '6', kShiftBit},
    {U'/', '7', kShiftBit},    {U'(', '8', kShiftBit},
    {U')', '9', kShiftBit},    {U'=', '0', kShiftBit},
    {U'+', vk::kOemPlus, 0},   {U'?', vk::kOemPlus, kShiftBit},
    {U'-', vk::kOemMinus, 0},  {U'_', vk::kOemMinus, kShiftBit},
    {U',', vk::kOemComma, 0},  {U';', vk::kOemComma, kShiftBit},
    {U'.', vk::kOemPeriod, 0}, {U':', vk::kOemPeriod, kShiftBit},
    {U'\'', vk::kOem2, 0},     {U'*', vk::kOem2, kShiftBit},
    {U'<', vk::kOem102, 0},    {U'>', vk::kOem102, kShiftBit},
    {U'\u00A7', vk::kOem5, 0}, {U'\u00BD', vk::kOem5, kShiftBit},  // "§" "½"
    {U'\u00C5', vk::kOem6, 0}, {U'\u00D6', vk::kOem3, 0},          // "Å" "Ö"
    {U'\u00C4', vk::kOem7, 0},                                     // "Ä"
}};

// The Swedish key that types this character, with its Shift bits; nullptr when none does.
constexpr const TypedCharacter* swedishKeyFor(char32_t character) {
  for (const TypedCharacter& c : kSwedishCharacters) {
    if (c.character == character) return &c;
  }
  return nullptr;
}

}  // namespace zivra
