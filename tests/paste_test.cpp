// Pasting: which keys a clipboard text types, and what the calculator does with them, from the
// keyboard and from the displays' menu.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "app/PastedKeys.h"
#include "platform/Keyboard.h"

namespace zivra::test {
namespace {

// The keys are those read before the first character that is no key, and stopped tells whether
// such a character ended the reading. Skipped blanks do not set it.
struct PasteRow {
  const char* name;
  std::string_view text;  // UTF-8
  std::vector<int> keys;
  bool stopped;
};

// The literal with the malformed byte is split in two because a hex escape takes every hex digit
// after it, so an unsplit "\xFF2" would swallow the 2. The bytes C0 B2 would give the digit 2 if a
// decoder accepted overlong forms.
const PasteRow kPasteRows[] = {
    {"empty", "", {}, false},
    {"digits", "0123456789", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, false},
    {"comma and point are the comma", "1,5.2", {1, kKeyComma, 5, kKeyComma, 2}, false},
    {"operators and equals",
     "+-*/=",
     {kKeyAdd, kKeySubtract, kKeyMultiply, kKeyDivide, kKeyEquals},
     false},
    {"times and division signs", "6\u00D77\u00F72", {6, kKeyMultiply, 7, kKeyDivide, 2}, false},
    {"blanks of every width skipped", " 1\u00A02\u20093\u202F4 ", {1, 2, 3, 4}, false},
    {"stops at a letter", "12a3", {1, 2}, true},
    {"stops at a line break", "12\n", {1, 2}, true},
    {"stops at a tab", "1\t2", {1}, true},
    {"stops at the minus sign", "5\u22123", {5}, true},
    {"stops at once", "x12", {}, true},
    {"stops at a malformed byte",
     "1\xFF"
     "2",
     {1},
     true},
    {"stops at a cut-off sequence", "1\xC3", {1}, true},
    {"a digit written too long is no digit", "1\xC0\xB2", {1}, true},
    {"a full-width digit is no digit", "1\uFF12", {1}, true},
};

TEST(PastedKeys, TextToKeys) {
  for (const PasteRow& row : kPasteRows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(pastedKeys(row.text), (PastedKeys{row.keys, row.stopped}));
  }
}

// Pastes through a real key-down, so the key map takes part as well as the reading of the text.
struct Paste : testing::Test {
  Calculator calc;
  void shiftInsert() { calc.platform.keyDown(vk::kInsert, kShiftBit); }
};

TEST_F(Paste, ShiftInsertTypesTheClipboard) {
  calc.platform.setClipboard("12 + 3 =");
  shiftInsert();
  EXPECT_EQ(calc.display(), "15");
  EXPECT_EQ(calc.strip(), "12+3=15");
  EXPECT_EQ(calc.platform.beeps(), 0);
  EXPECT_EQ(calc.platform.clipboard(), "12 + 3 =");
}

// The no-break space that groups thousands is skipped, so the number arrives whole.
TEST_F(Paste, CtrlVTypesTheClipboardAndMovesTheFocus) {
  calc.platform.setClipboard("1\u00A0234,5");
  calc.platform.keyDown(vk::kV, kCtrlBit);
  EXPECT_EQ(calc.display(), "1234,5");
  EXPECT_EQ(calc.focusedKey(), kKeyEquals);
}

// Keys typed before the "k" stay, and everything after it is dropped, even the "=" that is a valid
// key. That is why the display shows 6 and not 42.
TEST_F(Paste, StopsWithOneBeepAtTheFirstOtherCharacter) {
  calc.platform.setClipboard("7*6kr=2");
  shiftInsert();
  EXPECT_EQ(calc.display(), "6");
  EXPECT_EQ(calc.strip(), "7*6");
  EXPECT_EQ(calc.platform.beeps(), 1);
}

// A disabled key is passed over without a beep and the paste goes on, unlike a character that is
// no key, which ends it.
TEST_F(Paste, DisabledKeysAreIgnoredAsWhenTyped) {
  // The second "+" and the second comma are disabled when they come, as they would be typed.
  calc.platform.setClipboard("5++2,,5=");
  shiftInsert();
  EXPECT_EQ(calc.strip(), "5+2,5=7,5");
  EXPECT_EQ(calc.platform.beeps(), 0);
  Calculator typed;
  typed.keys("5 + + 2 , , 5 =");
  EXPECT_EQ(typed.strip(), calc.strip());
}

// The entry holds ten digits. The eleventh and twelfth are each refused with a beep of their own,
// hence two, since a refused digit does not stop the paste.
TEST_F(Paste, AnEleventhDigitBeepsAsWhenTyped) {
  calc.platform.setClipboard("123456789012");
  shiftInsert();
  EXPECT_EQ(calc.display(), "1234567890");
  EXPECT_EQ(calc.platform.beeps(), 2);
}

TEST_F(Paste, MenuItemPastes) {
  calc.platform.setClipboard("2\u00F78=");
  calc.platform.chooseMenuPaste();
  EXPECT_EQ(calc.display(), "0,25");
}

// In a Windows menu text the tab sets off the shortcut and "&" marks the access key, so both are
// part of what is compared.
TEST_F(Paste, BothDisplaysOfferCopyAndPasteWithTheirShortcuts) {
  for (const ControlDef& d : frmZivra::definition().controls) {
    if (d.kind != ControlKind::TextBox) continue;
    SCOPED_TRACE(d.name);
    EXPECT_EQ(d.copyMenu, "&Kopiera\tCtrl+Insert");
    EXPECT_EQ(d.pasteMenu, "Klistra &in\tShift+Insert");
  }
}

}  // namespace
}  // namespace zivra::test
