// The keys' tooltips: the keyboard key that types each, as the active layout labels it.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/KeyHints.h"

namespace zivra::test {
namespace {

// What the layouts show on the keys that differ, by scan code.
const std::map<unsigned, std::string> kUs{{0x0C, "-"}, {0x35, "/"}, {0x2B, "\\"}, {0x33, ","},
                                          {0x34, "."}, {0x0B, "0"}, {0x08, "7"},  {0x02, "1"}};
// Scan code 0x35 is "-" here but "/" in kUs, and 0x0C is the sharp s, written as its two UTF-8
// bytes. There is no entry for 0x02, so a row for digit 1 cannot take its label from this map.
const std::map<unsigned, std::string> kGerman{{0x0C, "\xC3\x9F"}, {0x35, "-"}, {0x2B, "#"},
                                              {0x33, ","},        {0x34, "."}, {0x0B, "0"},
                                              {0x08, "7"}};

// The name goes to SCOPED_TRACE alone, so it may hold blanks and commas.
struct HintRow {
  const char* name;
  const std::map<unsigned, std::string>* layout;  // nullptr: nothing known
  int key;
  std::string_view hint;
};

// The US rows show that a hint names the key's label, not the character it enters: minus is on the
// key labelled "/". With no layout known, minus falls back to "-" and times to Shift with an
// apostrophe.
const HintRow kHintRows[] = {
    {"minus, US", &kUs, kKeySubtract, "Tangent: / eller numeriska -"},
    {"minus, German", &kGerman, kKeySubtract, "Tangent: - eller numeriska -"},
    {"minus, layout unknown", nullptr, kKeySubtract, "Tangent: - eller numeriska -"},
    {"plus, US", &kUs, kKeyAdd, "Tangent: - eller numeriska +"},
    {"plus, German", &kGerman, kKeyAdd, "Tangent: \xC3\x9F eller numeriska +"},
    {"times, US", &kUs, kKeyMultiply, "Tangent: Skift+\\ eller numeriska *"},
    {"times, layout unknown", nullptr, kKeyMultiply, "Tangent: Skift+' eller numeriska *"},
    {"divide", &kUs, kKeyDivide, "Tangent: Skift+7 eller numeriska /"},
    {"equals", &kUs, kKeyEquals, "Tangent: Skift+0 eller Enter"},
    {"comma", &kUs, kKeyComma, "Tangent: , eller . eller numeriska decimaltecknet"},
    {"digit", &kUs, 1, "Tangent: 1 eller numeriska 1"},
    {"clear", &kUs, kKeyClear, "Tangent: C eller Delete"},
    {"backspace", &kUs, kKeyBackspace, "Tangent: Backsteg"},
};

TEST(KeyHints, NameTheKeyOfTheLayout) {
  for (const HintRow& row : kHintRows) {
    SCOPED_TRACE(row.name);
    Calculator calc;
    // With nullptr the platform's labels stay as the fixture made them; a new calculator per row
    // keeps the previous row's labels out.
    if (row.layout) calc.platform.keyLabels = *row.layout;
    EXPECT_EQ(calc.form.ToolTip(key(row.key)), row.hint);
  }
}

TEST(KeyHints, EveryKeyHasOneAndTheDisplaysNone) {
  Calculator calc;
  for (int i = 0; i < kKeyCount; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(calc.form.ToolTip(key(i)).starts_with("Tangent: "));
  }
  EXPECT_EQ(calc.form.ToolTip(kTxtZivra), "");
}

// The same calculator is kept on purpose: a hint stored at the first call would still name "/"
// after the switch.
TEST(KeyHints, FollowALayoutSwitch) {
  Calculator calc;
  calc.platform.keyLabels = kUs;
  EXPECT_EQ(calc.form.ToolTip(key(kKeySubtract)), "Tangent: / eller numeriska -");
  calc.platform.keyLabels = kGerman;
  EXPECT_EQ(calc.form.ToolTip(key(kKeySubtract)), "Tangent: - eller numeriska -");
}

}  // namespace
}  // namespace zivra::test
