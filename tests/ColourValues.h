// Colour values that every backend takes as a background, and values it refuses: the table
// that the in-memory, Qt and Windows backends are each checked against.
#pragma once

#include <ostream>

#include "platform/FormDef.h"

namespace zivra::test {

struct ColourValue {
  const char* name;
  Colour value;
  bool accepted;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
inline void PrintTo(const ColourValue& row, std::ostream* os) {
  *os << row.name;
}

inline constexpr ColourValue kColourValues[] = {
    {"Black", 0, true},
    {"White", 0xFFFFFF, true},
    {"Teal", rgb(0, 128, 128), true},
    {"FirstSystemColour", static_cast<Colour>(0x80000000u), true},
    {"Desktop", kSysDesktop, true},
    {"ButtonFace", kSysButtonFace, true},
    {"SystemColour24", static_cast<Colour>(0x80000018u), true},
    {"SystemColour26", static_cast<Colour>(0x8000001Au), true},
    {"LastSystemColour30", static_cast<Colour>(0x8000001Eu), true},
    {"BeyondRgb", 16777216, false},
    {"MinusOne", -1, false},
    {"MinusTwo", -2, false},
    {"NoSystemColour25", static_cast<Colour>(0x80000019u), false},
    {"SystemColour31", static_cast<Colour>(0x8000001Fu), false},
    {"SystemColourWithMiddleBits", -2147483000, false},
    {"SystemColour255", static_cast<Colour>(0x800000FFu), false},
    {"HighByteSet", static_cast<Colour>(0x01000000u), false},
    {"Largest", 0x7FFFFFFF, false},
};

}  // namespace zivra::test
