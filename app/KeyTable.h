// The eighteen keys of the calculator: the one table of key indices that everything refers to.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace zivra {

enum class KeyRole { Digit, Comma, Operator, Equals, Clear, Backspace };
enum class ColourGroup { DigitKeys, OperatorKeys };

struct KeyDef {
  int index;
  std::string_view caption;
  KeyRole role;
  int row, column;  // place in the grid, 1-based, row 1 at the top
  ColourGroup group;
  int tabIndex;
  // What a screen reader calls the key (empty: its caption, as for a digit) and, where the
  // name does not say it, what it does.
  std::string_view spokenName = {};
  std::string_view spokenDescription = {};
};

inline constexpr int kKeyComma = 10;
inline constexpr int kKeyAdd = 11;
inline constexpr int kKeySubtract = 12;
inline constexpr int kKeyMultiply = 13;
inline constexpr int kKeyDivide = 14;
inline constexpr int kKeyEquals = 15;
inline constexpr int kKeyClear = 16;
inline constexpr int kKeyBackspace = 17;

// The key pad is a grid of four rows by five columns with a pitch of 600 twips each way, a
// 495-twip key followed by a 105-twip gap; the top-left key's corner is at 120, 720.
inline constexpr int kGridRows = 4;
inline constexpr int kGridColumns = 5;
inline constexpr float kKeyDesignSize = 495;
inline constexpr float kKeyDesignPitch = 600;
inline constexpr float kGridDesignLeft = 120;
inline constexpr float kGridDesignTop = 720;

inline constexpr auto kKeys = std::to_array<KeyDef>({
    {0, "0", KeyRole::Digit, 4, 1, ColourGroup::DigitKeys, 2},
    {1, "1", KeyRole::Digit, 3, 1, ColourGroup::DigitKeys, 3},
    {2, "2", KeyRole::Digit, 3, 2, ColourGroup::DigitKeys, 4},
    {3, "3", KeyRole::Digit, 3, 3, ColourGroup::DigitKeys, 5},
    {4, "4", KeyRole::Digit, 2, 1, ColourGroup::DigitKeys, 6},
    {5, "5", KeyRole::Digit, 2, 2, ColourGroup::DigitKeys, 7},
    {6, "6", KeyRole::Digit, 2, 3, ColourGroup::DigitKeys, 8},
    {7, "7", KeyRole::Digit, 1, 1, ColourGroup::DigitKeys, 9},
    {8, "8", KeyRole::Digit, 1, 2, ColourGroup::DigitKeys, 10},
    {9, "9", KeyRole::Digit, 1, 3, ColourGroup::DigitKeys, 11},
    {10, ",", KeyRole::Comma, 4, 2, ColourGroup::OperatorKeys, 12, "decimalkomma"},
    {11, "+", KeyRole::Operator, 1, 4, ColourGroup::OperatorKeys, 14, "plus"},
    {12, "-", KeyRole::Operator, 2, 4, ColourGroup::OperatorKeys, 15, "minus"},
    {13, "*", KeyRole::Operator, 3, 4, ColourGroup::OperatorKeys, 16, "gånger"},
    {14, "/", KeyRole::Operator, 4, 4, ColourGroup::OperatorKeys, 17, "delat med"},
    {15, "=", KeyRole::Equals, 4, 3, ColourGroup::OperatorKeys, 13, "lika med",
     "Räknar ut och visar resultatet"},
    {16, "C", KeyRole::Clear, 1, 5, ColourGroup::OperatorKeys, 18, "rensa",
     "Tömmer displayen och den pågående beräkningen"},
    {17, "<", KeyRole::Backspace, 2, 5, ColourGroup::OperatorKeys, 19, "radera sista tecknet"},
});

// The number of keys follows from the table: arrays of one entry per key are sized by it.
inline constexpr int kKeyCount = static_cast<int>(kKeys.size());

// The table is in index order, so that a key's row is kKeys[index].
constexpr bool inIndexOrder() {
  for (int i = 0; i < kKeyCount; ++i)
    if (kKeys[static_cast<std::size_t>(i)].index != i) return false;
  return true;
}
static_assert(inIndexOrder());

// The key with that index, or nullptr when there is none.
constexpr const KeyDef* keyDef(int index) {
  return index >= 0 && index < kKeyCount ? &kKeys[static_cast<std::size_t>(index)] : nullptr;
}

// The key at a place in the grid (1-based), or -1 where the place is empty.
constexpr int keyAt(int row, int column) {
  for (const KeyDef& k : kKeys)
    if (k.row == row && k.column == column) return k.index;
  return -1;
}

// The first key of a colour group, which stands for the group's colour.
constexpr int firstKeyOf(ColourGroup group) {
  for (const KeyDef& k : kKeys)
    if (k.group == group) return k.index;
  return -1;
}

// A key's design position in the window, twips.
constexpr float designLeft(const KeyDef& k) {
  return kGridDesignLeft + static_cast<float>(k.column - 1) * kKeyDesignPitch;
}
constexpr float designTop(const KeyDef& k) {
  return kGridDesignTop + static_cast<float>(k.row - 1) * kKeyDesignPitch;
}

}  // namespace zivra
