// Qt key events to Windows virtual-key codes: the main block by physical key on the Swedish
// layout, whatever layout the desktop has; the keypad and the named keys by meaning.
#include <QApplication>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/KeyCodes.h"

namespace {

// X keycodes (Linux input code + 8) of some physical keys.
constexpr quint32 kKey0 = 19;          // "0" on the digits row
// The digits row runs from 1 to 9 and then 0, so "1" is input code 2 + 8 = 10 and "0" comes last
// at 19.
constexpr quint32 kKey1 = 10;          // "1"
constexpr quint32 kKey2 = 11;          // "2"
constexpr quint32 kKey7 = 16;          // "7"
// Named by place, since the character on this key and the next two depends on the layout.
constexpr quint32 kRightOf0 = 20;      // US "-", Swedish "+"
constexpr quint32 kLeftOfRShift = 61;  // US "/", Swedish "-"
constexpr quint32 kLeftOfEnter = 51;   // US "\", Swedish "'" and "*"
constexpr quint32 kComma = 59;
constexpr quint32 kPeriod = 60;
constexpr quint32 kLetterC = 54;  // the QWERTY C position
constexpr quint32 kDvorakC = 31;  // where Dvorak has its C (QWERTY I)
constexpr quint32 kKeypad5 = 84;
constexpr quint32 kKeypadPlus = 86;
constexpr quint32 kKeypadEnter = 104;

}  // namespace

// Calls toVirtualKey directly with a Qt key, modifiers and scan code, so no window is needed. Each
// row gives one key event and the key code and shift mask expected from it; groups of rows show
// which input decides.
class KeyCodesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void mapsToWindowsCodes_data() {
    // QFETCH needs the exact type of the column, hence the int and quint32 casts in the rows.
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<quint32>("scanCode");
    QTest::addColumn<int>("keyCode");
    // A sum of bits: 1 for Shift, 2 for Ctrl, 4 for Alt. Ctrl+Shift is 3, Ctrl+Alt 6 and all three
    // 7.
    QTest::addColumn<int>("shift");
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier;
    const int alt = Qt::AltModifier;
    const int keypad = Qt::KeypadModifier;
    const int altGr = Qt::GroupSwitchModifier;

    // The main block by physical key.
    QTest::newRow("digit 1") << int(Qt::Key_1) << none << kKey1 << 49 << 0;
    // This row and the next differ only in the character typed, ")" or "=". Both expect 48 with
    // Shift, so the scan code decides and not the Qt key.
    QTest::newRow("Shift+0 on a US layout types )")
        << int(Qt::Key_ParenRight) << shift << kKey0 << 48 << 1;
    QTest::newRow("Shift+0 on a Swedish layout types =")
        << int(Qt::Key_Equal) << shift << kKey0 << 48 << 1;
    QTest::newRow("Ctrl+Alt+0") << int(Qt::Key_0) << (ctrl | alt) << kKey0 << 48 << 6;
    // AltGr is Ctrl+Alt, as Windows reports it, whatever character it types.
    QTest::newRow("AltGr+0 types }") << int(Qt::Key_BraceRight) << altGr << kKey0 << 48 << 6;
    QTest::newRow("AltGr+2 types @") << int(Qt::Key_At) << altGr << kKey2 << 50 << 6;
    QTest::newRow("AltGr+7 types {") << int(Qt::Key_BraceLeft) << altGr << kKey7 << 55 << 6;
    QTest::newRow("AltGr+Shift+0")
        << int(Qt::Key_BraceRight) << (altGr | shift) << kKey0 << 48 << 7;
    // With scan code 0 the digit itself gives 48, and AltGr must still count as 6.
    QTest::newRow("AltGr+0 without its key") << int(Qt::Key_0) << altGr << quint32(0) << 48 << 6;
    // The keypad flag keeps its meaning under AltGr: 101, not the 53 of the "5" on the digits row.
    QTest::newRow("AltGr with keypad 5")
        << int(Qt::Key_5) << (altGr | keypad) << kKeypad5 << 101 << 6;
    // Minus here expects 187, while minus without a scan code, further down, expects 189: a known
    // place outweighs the character.
    QTest::newRow("right of 0, US minus") << int(Qt::Key_Minus) << none << kRightOf0 << 187 << 0;
    QTest::newRow("right of 0, Swedish plus") << int(Qt::Key_Plus) << none << kRightOf0 << 187 << 0;
    QTest::newRow("left of right Shift, US slash")
        << int(Qt::Key_Slash) << none << kLeftOfRShift << 189 << 0;
    QTest::newRow("left of Enter with Shift, Swedish *")
        << int(Qt::Key_Asterisk) << shift << kLeftOfEnter << 191 << 1;
    QTest::newRow("left of Enter, US backslash")
        << int(Qt::Key_Backslash) << none << kLeftOfEnter << 191 << 0;
    QTest::newRow("comma") << int(Qt::Key_Comma) << none << kComma << 188 << 0;
    QTest::newRow("period") << int(Qt::Key_Period) << none << kPeriod << 190 << 0;
    QTest::newRow("Ctrl+Shift+comma") << int(Qt::Key_Comma) << (ctrl | shift) << kComma << 188 << 3;

    // Letters and named keys by meaning.
    QTest::newRow("letter C") << int(Qt::Key_C) << none << kLetterC << 67 << 0;
    // The scan code is that of the QWERTY I, yet 67 is expected: for letters the Qt key decides,
    // unlike for digits and signs.
    QTest::newRow("letter C on Dvorak") << int(Qt::Key_C) << none << kDvorakC << 67 << 0;
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << ctrl << kLetterC << 67 << 2;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << quint32(22) << 8 << 0;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << none << quint32(119) << 46 << 0;
    QTest::newRow("Esc") << int(Qt::Key_Escape) << none << quint32(9) << 27 << 0;
    QTest::newRow("Enter") << int(Qt::Key_Return) << none << quint32(36) << 13 << 0;
    QTest::newRow("Space") << int(Qt::Key_Space) << none << quint32(65) << 32 << 0;
    // The modifiers passed in already include Shift, so the mask is 1 beside key code 16.
    QTest::newRow("Shift itself") << int(Qt::Key_Shift) << shift << quint32(50) << 16 << 1;

    // The keypad by meaning, whatever the modifiers.
    QTest::newRow("keypad 5 with Ctrl")
        << int(Qt::Key_5) << (keypad | ctrl) << kKeypad5 << 101 << 2;
    QTest::newRow("keypad +") << int(Qt::Key_Plus) << keypad << kKeypadPlus << 107 << 0;
    QTest::newRow("keypad -") << int(Qt::Key_Minus) << keypad << quint32(82) << 109 << 0;
    QTest::newRow("keypad *") << int(Qt::Key_Asterisk) << keypad << quint32(63) << 106 << 0;
    QTest::newRow("keypad /") << int(Qt::Key_Slash) << keypad << quint32(106) << 111 << 0;
    // Three rows share scan code 91. Comma and point both give 110, but Delete gives 46, so on the
    // keypad the Qt key decides.
    QTest::newRow("keypad decimal comma")
        << int(Qt::Key_Comma) << keypad << quint32(91) << 110 << 0;
    QTest::newRow("keypad decimal point")
        << int(Qt::Key_Period) << keypad << quint32(91) << 110 << 0;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << kKeypadEnter << 13 << 0;
    QTest::newRow("keypad Delete, Num Lock off")
        << int(Qt::Key_Delete) << keypad << quint32(91) << 46 << 0;

    // No physical key known: the Swedish key that types the character.
    QTest::newRow("= alone is Shift+0") << int(Qt::Key_Equal) << none << quint32(0) << 48 << 1;
    QTest::newRow("/ alone is Shift+7") << int(Qt::Key_Slash) << none << quint32(0) << 55 << 1;
    QTest::newRow("* alone is Shift+'") << int(Qt::Key_Asterisk) << none << quint32(0) << 191 << 1;
    QTest::newRow("+ alone") << int(Qt::Key_Plus) << none << quint32(0) << 187 << 0;
    QTest::newRow("- alone") << int(Qt::Key_Minus) << none << quint32(0) << 189 << 0;
    QTest::newRow(", alone") << int(Qt::Key_Comma) << none << quint32(0) << 188 << 0;
    QTest::newRow(". alone") << int(Qt::Key_Period) << none << quint32(0) << 190 << 0;
    QTest::newRow("digit 7 alone") << int(Qt::Key_7) << none << quint32(0) << 55 << 0;
    // Here the Shift bit comes from the modifiers, and the result is the same 48 and 1 as for "="
    // alone.
    QTest::newRow("Shift+0 alone") << int(Qt::Key_0) << shift << quint32(0) << 48 << 1;
    // A key that cannot be mapped gives key code 0 and an empty mask.
    QTest::newRow("unknown key") << int(Qt::Key_unknown) << none << quint32(0) << 0 << 0;
  }

  void mapsToWindowsCodes() {
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(quint32, scanCode);
    QFETCH(int, keyCode);
    QFETCH(int, shift);
    // The table carries the modifiers as a plain int, so they are turned back into flags for the
    // call.
    const zivra::VirtualKey key =
        zivra::toVirtualKey(qtKey, Qt::KeyboardModifiers(modifiers), scanCode);
    QCOMPARE(key.keyCode, keyCode);
    QCOMPARE(key.shift, shift);
  }
};

ZIVRA_QT_TEST_MAIN(KeyCodesTest)
#include "keycodes_test.moc"
