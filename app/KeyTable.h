// The eighteen keys of the calculator: the one table of key indices that everything refers to.
#pragma once

#include <array>
#include <string_view>

namespace zivra {

enum class KeyRole { Digit, Comma, Operator, Equals, Clear, Backspace };
enum class ColourGroup { DigitKeys, OperatorKeys };

struct KeyDef {
  int index;
  std::string_view caption;
  KeyRole role;
  int row, column;  // place in the grid, 1-based, row 1 at the top
  float left, top;  // design position, twips
  ColourGroup group;
  int tabIndex;
};

inline constexpr int kKeyCount = 18;
inline constexpr int kKeyComma = 10;
inline constexpr int kKeyAdd = 11;
inline constexpr int kKeySubtract = 12;
inline constexpr int kKeyMultiply = 13;
inline constexpr int kKeyDivide = 14;
inline constexpr int kKeyEquals = 15;
inline constexpr int kKeyClear = 16;
inline constexpr int kKeyBackspace = 17;

inline constexpr float kKeyDesignSize = 495;

inline constexpr std::array<KeyDef, kKeyCount> kKeys{{
    {0, "0", KeyRole::Digit, 4, 1, 120, 2520, ColourGroup::DigitKeys, 2},
    {1, "1", KeyRole::Digit, 3, 1, 120, 1920, ColourGroup::DigitKeys, 3},
    {2, "2", KeyRole::Digit, 3, 2, 720, 1920, ColourGroup::DigitKeys, 4},
    {3, "3", KeyRole::Digit, 3, 3, 1320, 1920, ColourGroup::DigitKeys, 5},
    {4, "4", KeyRole::Digit, 2, 1, 120, 1320, ColourGroup::DigitKeys, 6},
    {5, "5", KeyRole::Digit, 2, 2, 720, 1320, ColourGroup::DigitKeys, 7},
    {6, "6", KeyRole::Digit, 2, 3, 1320, 1320, ColourGroup::DigitKeys, 8},
    {7, "7", KeyRole::Digit, 1, 1, 120, 720, ColourGroup::DigitKeys, 9},
    {8, "8", KeyRole::Digit, 1, 2, 720, 720, ColourGroup::DigitKeys, 10},
    {9, "9", KeyRole::Digit, 1, 3, 1320, 720, ColourGroup::DigitKeys, 11},
    {10, ",", KeyRole::Comma, 4, 2, 720, 2520, ColourGroup::OperatorKeys, 12},
    {11, "+", KeyRole::Operator, 1, 4, 1920, 720, ColourGroup::OperatorKeys, 14},
    {12, "-", KeyRole::Operator, 2, 4, 1920, 1320, ColourGroup::OperatorKeys, 15},
    {13, "*", KeyRole::Operator, 3, 4, 1920, 1920, ColourGroup::OperatorKeys, 16},
    {14, "/", KeyRole::Operator, 4, 4, 1920, 2520, ColourGroup::OperatorKeys, 17},
    {15, "=", KeyRole::Equals, 4, 3, 1320, 2520, ColourGroup::OperatorKeys, 13},
    {16, "C", KeyRole::Clear, 1, 5, 2520, 720, ColourGroup::OperatorKeys, 18},
    {17, "<", KeyRole::Backspace, 2, 5, 2520, 1320, ColourGroup::OperatorKeys, 19},
}};

}  // namespace zivra
