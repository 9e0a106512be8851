// What a screen reader is told after each key, and when: after the key press has moved the
// focus, once per key press or click.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/about/frmOm.h"
#include "platform/Keyboard.h"

namespace zivra::test {
namespace {

// Each table row starts its own Calculator, clicks the keys that set the scene, notes how many
// announcements the platform has recorded, then clicks one more key and checks only what that key
// added. The later tests go in by start-up, raw key-downs, a paste and a menu click. They read the
// same list of announcements, where each entry carries its text, its form and the focus at that
// moment.
struct SpokenRow {
  const char* name;
  std::string_view before;  // keys clicked first
  std::string_view key;     // the key clicked
  std::string_view spoken;  // empty: nothing
};

constexpr SpokenRow kSpokenRows[] = {
    {"digit", "", "7", "7"},
    {"entry so far", "1 2", "3", "123"},
    {"comma", "1", ",", "1,"},
    {"refused digit", "1 2 3 4 5 6 7 8 9 0", "1", "1234567890"},
    {"plus", "1", "+", "plus"},
    {"minus", "1", "-", "minus"},
    {"times", "1", "*", "gånger"},
    {"divided by", "1", "/", "delat med"},
    {"result with its calculation", "1 2 + 3", "=", "12+3=15"},
    {"error on equals", "1 / 0", "=", "Felaktig beräkning"},
    {"error on an operator", "1 / 0", "+", "Felaktig beräkning"},
    {"clear", "1 2", "C", "rensat"},
    {"backspace", "1 2", "<", "1"},
    {"backspace to nothing", "1", "<", ""},
    {"disabled key", "1 +", "+", ""},
};

TEST(Spoken, EachKeySaysWhatItBrought) {
  for (const SpokenRow& row : kSpokenRows) {
    SCOPED_TRACE(row.name);
    Calculator calc;
    calc.keys(row.before);
    // The keys clicked first are told too, so the count is taken after them and the row's own key
    // must add exactly one entry or none.
    const std::size_t before = calc.platform.announcements().size();
    calc.keys(row.key);
    const auto& told = calc.platform.announcements();
    if (row.spoken.empty()) {
      EXPECT_EQ(told.size(), before);
    } else {
      // ASSERT rather than EXPECT, because back() on an empty list is undefined; a failure here
      // also ends the loop, leaving later rows untried.
      ASSERT_EQ(told.size(), before + 1);
      EXPECT_EQ(told.back().text, row.spoken);
      EXPECT_EQ(told.back().form, kFrmZivra);
    }
  }
}

TEST(Spoken, StartUpSaysNothing) {
  Calculator calc;
  EXPECT_TRUE(calc.platform.announcements().empty());
}

TEST(Spoken, KeyPressIsToldAfterItsFocusMove) {
  Calculator calc;
  calc.platform.keyDown('1', 0);  // the focus moves from "0" to "="
  ASSERT_EQ(calc.platform.announcements().size(), 1u);
  EXPECT_EQ(calc.platform.announcements()[0].focus, key(kKeyEquals));
  calc.platform.keyDown(vk::kAdd, 0);  // "=" is disabled: the focus goes to "0"
  ASSERT_EQ(calc.platform.announcements().size(), 2u);
  EXPECT_EQ(calc.platform.announcements()[1].text, "plus");
  EXPECT_EQ(calc.platform.announcements()[1].focus, key(0));
}

TEST(Spoken, PasteIsToldOnceAtItsEnd) {
  Calculator calc;
  calc.platform.setClipboard("12+3=");
  // Five characters are pasted, yet only one announcement may come, holding the finished
  // calculation.
  calc.platform.keyDown(vk::kInsert, kShiftBit);
  ASSERT_EQ(calc.platform.announcements().size(), 1u);
  EXPECT_EQ(calc.platform.announcements()[0].text, "12+3=15");
}

TEST(Spoken, AboutBoxTellsTitleAndVersion) {
  Calculator calc;
  calc.platform.whileModal = [&](const FormDef& def) {
    EXPECT_EQ(def.name, kFrmOm);
    // A failing ASSERT leaves only this lambda; the click and the check after it still run.
    ASSERT_EQ(calc.platform.announcements().size(), 1u);
    EXPECT_EQ(calc.platform.announcements()[0].form, kFrmOm);
    EXPECT_EQ(calc.platform.announcements()[0].text, "Zivra, Version 1.0.15");
  };
  calc.platform.click(kMenOmMiniraeknare);
  // Without this a click that opened no box would pass, since the checks in the callback would
  // never run.
  EXPECT_EQ(calc.platform.modalForms.size(), 1u);
}

}  // namespace
}  // namespace zivra::test
