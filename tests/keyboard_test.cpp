// The keyboard: the key map, the focus move after every key press, and Enter and Space on the
// focused key.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/KeyboardMap.h"
#include "platform/Keyboard.h"

namespace zivra::test {
namespace {

// Checks the keyboard at two levels: mapKey alone, against a table of key codes and Shift states,
// and then whole key-downs sent through the platform to a loaded calculator. A key-down moves the
// focus before the key takes effect, to "=" if that is enabled and otherwise to "0". Enter and
// Space rely on this order, since they map to no key and simply work the one that has the focus.
// Mouse clicks put the focus on the clicked key, which the tests use to make the later move
// visible.
constexpr int kShift = kShiftBit, kCtrl = kCtrlBit, kAlt = kAltBit;

struct MapRow {
  int code, shift;
  int key;  // -1 ignored, -2 close, -3 copy, -4 paste
};

constexpr MapRow kMap[] = {
    {27, 0, -2},
    {27, kShift | kCtrl, -2},
    {8, 0, 17},
    {8, kCtrl, 17},
    {48, 0, 0},
    {53, 0, 5},
    {57, 0, 9},
    {48, kShift, 15},
    {48, kShift | kCtrl, 15},
    {48, kCtrl | kAlt, -1},
    {55, kShift, 14},
    {53, kShift, -1},
    {53, kCtrl, -1},
    {96, 0, 0},
    {101, kCtrl, 5},
    {105, kShift, 9},
    {110, kAlt, 10},
    {188, 0, 10},
    {188, kShift | kCtrl, -1},
    {190, 0, 10},
    {190, kShift, -1},
    {107, kShift, 11},
    {187, 0, 11},
    {187, kShift, -1},
    {109, kCtrl, 12},
    {189, 0, 12},
    {189, kAlt, -1},
    {106, 0, 13},
    {191, kShift, 13},
    {191, 0, -1},
    {191, kShift | kAlt, 13},
    {111, kCtrl, 14},
    {46, 0, 16},
    {67, 0, 16},
    {67, kShift, 16},
    {67, kCtrl, 16},
    {13, 0, -1},
    {32, 0, -1},
    {65, 0, -1},
    {108, 0, -1},
    {45, kCtrl, -3},
    {45, 0, -1},
    {45, kShift, -4},
    {45, kCtrl | kShift, -1},
    {45, kCtrl | kAlt, -1},
    {45, kShift | kAlt, -1},
    {86, kCtrl, -4},
    {86, 0, -1},
    {86, kShift, -1},
    {86, kCtrl | kShift, -1},
    {86, kCtrl | kAlt, -1},
};

TEST(KeyboardMap, MapsCodeAndShiftState) {
  for (const MapRow& row : kMap) {
    SCOPED_TRACE(testing::Message() << "code " << row.code << " shift " << row.shift);
    const std::optional<KeyPress> press = mapKey(row.code, row.shift);
    if (row.key == -1) {
      EXPECT_FALSE(press.has_value());
    } else if (row.key == -2) {
      ASSERT_TRUE(press.has_value());
      EXPECT_EQ(press->kind, KeyPress::Kind::Close);
    } else if (row.key == -3) {
      ASSERT_TRUE(press.has_value());
      EXPECT_EQ(press->kind, KeyPress::Kind::Copy);
    } else if (row.key == -4) {
      ASSERT_TRUE(press.has_value());
      EXPECT_EQ(press->kind, KeyPress::Kind::Paste);
    } else {
      ASSERT_TRUE(press.has_value());
      EXPECT_EQ(*press, (KeyPress{KeyPress::Kind::Key, row.key}));
    }
  }
}

struct Keyboard : testing::Test {
  Calculator calc;
  // Character literals work as codes only for digits and capital letters, whose values match the
  // key codes: 'C' is 67. A small 'c' would be 99, the keypad's 3.
  void press(int code, int shift = 0) { calc.platform.keyDown(code, shift); }
};

TEST_F(Keyboard, TypedCalculationEqualsClicked) {
  press('1');
  press('2');
  press(187);
  press('3');
  press('0', kShift);
  EXPECT_EQ(calc.display(), "15");
  EXPECT_EQ(calc.strip(), "12+3=15");
  Calculator keypad;
  for (int code : {97, 98, 107, 99}) keypad.platform.keyDown(code, 0);
  keypad.platform.keyDown(13, 0);  // Enter on the focused "="
  EXPECT_EQ(keypad.display(), "15");
}

// After an operator or an emptied entry "=" is disabled, so the focus falls back to "0". Enter at
// the end finds "=" still enabled when the focus moves and only then works it, giving 3+4=7.
TEST_F(Keyboard, FocusMovesToEqualsOrZero) {
  EXPECT_EQ(calc.focusedKey(), 0);
  press('3');
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
  press(107);
  EXPECT_EQ(calc.focusedKey(), 0);
  press('4');
  press(8);  // backspace to an empty entry
  EXPECT_EQ(calc.focusedKey(), 0);
  press('4');
  press('5');
  press(8);  // backspace leaves 4
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
  press(13);  // Enter works "="
  EXPECT_EQ(calc.display(), "7");
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);  // the key keeps the focus it was disabled with
  press('C');
  EXPECT_EQ(calc.focusedKey(), 0);
}

// Tab and Shift+Tab walk the enabled keys in tab order (0 1 ... 9 , = + - * / C <), round
// the end, with no focus move of the handler's in between; the Shift key pressed on the way to
// Shift+Tab moves nothing either.
TEST_F(Keyboard, TabWalksTheEnabledKeys) {
  press('1');  // all keys enabled
  ASSERT_EQ(calc.focusedKey(), kKeyEquals);
  for (int expected : {11, 12, 13, 14, 16, 17, 0, 1}) {
    press(vk::kTab);
    EXPECT_EQ(calc.focusedKey(), expected);
  }
  for (int expected : {0, 17, 16}) {
    press(vk::kShift, kShift);
    press(vk::kTab, kShift);
    EXPECT_EQ(calc.focusedKey(), expected);
  }
  EXPECT_EQ(calc.display(), "1");
  // Space keeps the focus rule: its key-down puts the focus on "=", which it then works, not
  // on "C", where Tab left it.
  press(32);
  EXPECT_EQ(calc.display(), "1");
  EXPECT_EQ(calc.strip(), "1=1");
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

TEST_F(Keyboard, TabPassesDisabledKeys) {
  // At start only the digits and "C" are enabled.
  calc.platform.setFocus(key(9));
  press(vk::kTab);
  EXPECT_EQ(calc.focusedKey(), kKeyClear);
  press(vk::kTab);
  EXPECT_EQ(calc.focusedKey(), 0);
  press(vk::kTab, kShift);
  EXPECT_EQ(calc.focusedKey(), kKeyClear);
}

TEST_F(Keyboard, OtherKeysKeepTheFocusRule) {
  press('1');
  press(vk::kTab);
  ASSERT_EQ(calc.focusedKey(), 11);
  // Ctrl+Tab and Alt+Tab are no moves between buttons: the handler sees them.
  press(vk::kTab, kCtrl);
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
  press(vk::kTab);
  press(vk::kTab, kAlt | kShift);
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
  // Ctrl by itself is a key like any other.
  press(vk::kTab);
  press(vk::kControl, kCtrl);
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

TEST_F(Keyboard, KeysHandedToTheHandlerTakeTabToo) {
  // The replay tool's key-downs all go to the handler, Tab as any other.
  calc.platform.click(key(5));
  calc.platform.keyToHandler(vk::kTab, 0);
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

TEST_F(Keyboard, IgnoredKeysOnlyMoveTheFocus) {
  press('7');
  calc.platform.click(key(3));  // the mouse puts the focus on "3"
  EXPECT_EQ(calc.focusedKey(), 3);
  // These four presses map to no key, so the display stays at 73, yet the focus still leaves "3".
  for (auto [code, shift] : {std::pair{'5', kShift}, {'5', kCtrl}, {'0', kCtrl | kAlt}, {'A', 0}}) {
    press(code, shift);
  }
  EXPECT_EQ(calc.display(), "73");
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

// The click on "2" leaves the focus there. If Space clicked before the focus moved, it would type
// a second 2 and show 22 instead of 8+2=10.
TEST_F(Keyboard, SpaceClicksTheFocusedKey) {
  press('8');
  calc.platform.click(key(kKeyAdd));
  calc.platform.click(key(2));
  press(32);  // the focus moved to "=", and Space clicks it
  EXPECT_EQ(calc.display(), "10");
}

TEST_F(Keyboard, ClearingKeys) {
  for (auto [code, shift] : {std::pair{67, kCtrl}, {67, kShift}, {46, 0}}) {
    // A fresh calculator for each key, so that one working key can't hide another that fails to
    // clear.
    Calculator c;
    c.keys("1 2 + 3");
    c.platform.keyDown(code, shift);
    EXPECT_EQ(c.display(), "");
    EXPECT_EQ(c.strip(), "");
  }
}

TEST_F(Keyboard, DisabledKeysDoNothingFromTheKeyboard) {
  press(8);    // backspace with an empty entry
  press(187);  // an operator right after start-up
  press(188);  // a comma to begin an entry
  EXPECT_EQ(calc.display(), "");
  EXPECT_EQ(calc.strip(), "");
  EXPECT_EQ(calc.focusedKey(), 0);
  press('4');
  // Shift+0 is "=", so the 4 shown is now a result; a backspace that got through would change it.
  press('0', kShift);
  press(8);  // no backspace over a shown result
  EXPECT_EQ(calc.display(), "4");
}

TEST_F(Keyboard, EscMovesTheFocusThenClosesAndSaves) {
  press('5');
  calc.platform.click(key(2));
  press(27);
  EXPECT_FALSE(calc.platform.isLoaded(kFrmZivra));
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
  // Closing writes the settings exactly once.
  EXPECT_EQ(calc.platform.commits(), 1);
  EXPECT_EQ(calc.platform.settings().count("VELMO Zivra/Licenser/TStrl"), 1u);
}

}  // namespace
}  // namespace zivra::test

namespace zivra::test {
namespace {

TEST(CopyKey, CtrlInsertCopiesTheDisplayExactlyAndMovesTheFocus) {
  // The argument sets the decimal separator used in results. A typed comma stays a comma, which is
  // why the copies are "0.125" and later "5,2".
  Calculator calc(".");
  calc.keys("1 / 8 =");
  // Puts the focus where the copy would not leave it, so that the move can be seen.
  calc.platform.setFocus(key(3));
  calc.platform.keyDown(vk::kInsert, kCtrlBit);
  EXPECT_EQ(calc.platform.clipboard(), "0.125");
  EXPECT_EQ(calc.display(), "0.125");
  EXPECT_EQ(calc.strip(), "1/8=0.125");
  EXPECT_EQ(calc.focusedKey(), 0);  // "=" is disabled after "="
  calc.keys("5 , 2");
  calc.platform.keyDown(vk::kInsert, kCtrlBit);
  EXPECT_EQ(calc.platform.clipboard(), "5,2");  // the entry, as typed
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

TEST(CopyKey, ErrorIsCopiedAndCtrlCStillClears) {
  Calculator calc;
  calc.keys("1 / 0 =");
  calc.platform.keyDown(vk::kInsert, kCtrlBit);
  EXPECT_EQ(calc.platform.clipboard(), "Error");
  calc.platform.keyDown(vk::kC, kCtrlBit);
  EXPECT_EQ(calc.display(), "");
  EXPECT_EQ(calc.strip(), "");
  // Ctrl+C works the C key and copies nothing, so the clipboard keeps the earlier text.
  EXPECT_EQ(calc.platform.clipboard(), "Error");
  // An empty display copies as empty.
  calc.platform.keyDown(vk::kInsert, kCtrlBit);
  EXPECT_EQ(calc.platform.clipboard(), "");
}

}  // namespace
}  // namespace zivra::test
