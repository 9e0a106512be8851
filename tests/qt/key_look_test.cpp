// The keys draw their own face: pixel for pixel what Qt draws for a push button given the same
// colours by a style sheet (background, caption colour, a 2-pixel outset border sunk while
// pressed, a solid highlight border while focused, a disabled caption colour), in each state,
// on light and dark palettes, at the smallest and largest key size and on the About box's wide
// button with its mnemonic.
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "QtTestSupport.h"
#include "platform/qt/KeyButton.h"
#include "platform/qt/Look.h"

namespace {

// Puts two push buttons side by side in one window, one painted by a style sheet and one by
// KeyButton, and compares their images pixel by pixel. Both get their colours from the same
// KeyLook and the same font, focus policy and state, so a difference can only come from the
// painting. The table of rows picks colours, palette, size, caption and state. The window must be
// active before the images are taken, because a focused button is drawn as such only then.
enum class State { Raised, Pressed, Focused, Disabled };

// Builds the reference look. The five names are filled in by one call, in the order %1 to %5, each
// as "#rrggbb": the grey of the rows becomes "#c0c0c0".
QString sheetFor(const zivra::KeyLook& look) {
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 2px outset %3; }"
             "QPushButton:pressed { border-style: inset; }"
             "QPushButton:focus { border: 2px solid %4; }"
             "QPushButton:disabled { color: %5; }")
      .arg(look.back.name(), look.text.name(), look.border.name(), look.focus.name(),
           look.disabledText.name());
}

// Starts from the default palette and replaces three colours. The last one is set for the disabled
// group alone, so enabled captions keep theirs.
QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x38));
  p.setColor(QPalette::Highlight, QColor(0xe0, 0x80, 0x20));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
  return p;
}

}  // namespace

// Lets State travel through the test table as a QVariant. The macro has to stand outside the
// namespace.
Q_DECLARE_METATYPE(State)

class KeyLookTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void drawsWhatTheStyleSheetDraws_data() {
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<State>("state");
    const QSize small(33, 33);
    const QSize large(99, 99);
    const QSize wide(121, 25);
    const QColor grey(0xc0, 0xc0, 0xc0);
    const QColor red(0xff, 0, 0);
    const QColor navy(0x10, 0x10, 0x60);
    struct Row {
      const char* name;
      QColor back;
      QColor fore;
      bool dark;
      QSize size;
      const char* caption;
      State state;
    };
    const Row rows[] = {
        {"digit raised", grey, Qt::black, false, small, "7", State::Raised},
        {"digit pressed", grey, Qt::black, false, small, "7", State::Pressed},
        {"equals focused", grey, Qt::black, false, small, "=", State::Focused},
        {"equals disabled", grey, Qt::black, false, small, "=", State::Disabled},
        {"saturated raised", red, Qt::white, false, small, "+", State::Raised},
        {"saturated pressed", red, Qt::white, false, small, "+", State::Pressed},
        {"dark palette raised", navy, Qt::white, true, small, "C", State::Raised},
        {"dark palette pressed", navy, Qt::white, true, small, "C", State::Pressed},
        {"dark palette focused", navy, Qt::white, true, small, "0", State::Focused},
        {"dark palette disabled", navy, Qt::white, true, small, ",", State::Disabled},
        {"48 points raised", grey, Qt::black, false, large, "8", State::Raised},
        {"48 points focused", grey, Qt::black, false, large, "8", State::Focused},
        {"wide with mnemonic raised", grey, Qt::black, false, wide, "&Systeminformation...",
         State::Raised},
        {"wide with mnemonic pressed", grey, Qt::black, false, wide, "&Systeminformation...",
         State::Pressed},
    };
    for (const Row& r : rows) {
      QTest::newRow(r.name) << r.back << r.fore << r.dark << r.size << QString::fromUtf8(r.caption)
                            << r.state;
    }
  }

  void drawsWhatTheStyleSheetDraws() {
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(State, state);
    const zivra::KeyLook look =
        zivra::keyLook(back, fore, dark ? darkPalette() : QApplication::palette());

    QWidget window;
    // Room for both buttons with a gap: at 33 pixels the window is 86 wide, the first button
    // covers 0 to 32 and the second 43 to 75.
    window.resize(2 * size.width() + 20, size.height() + 20);
    auto* sheet = new QPushButton(caption, &window);
    sheet->setStyleSheet(sheetFor(look));
    auto* own = new zivra::KeyButton(caption, &window);
    own->setLook(look);
    // Only the 99-pixel rows pass the limit and get 36; the heights 33 and 25 get 12.
    const QFont font = zivra::makeFont("MS Sans Serif", size.height() > 50 ? 36 : 12);
    for (QPushButton* b : {sheet, static_cast<QPushButton*>(own)}) {
      b->setFont(font);
      b->setAutoDefault(true);
      // Without this, the window could give a button the focus when it becomes active, and a
      // raised or pressed row would show the focus border.
      b->setFocusPolicy(state == State::Focused ? Qt::StrongFocus : Qt::NoFocus);
      b->setDown(state == State::Pressed);
      b->setEnabled(state != State::Disabled);
    }
    sheet->setGeometry(0, 0, size.width(), size.height());
    own->setGeometry(size.width() + 10, 0, size.width(), size.height());
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Only one widget can hold the focus, so each button takes it just before its own picture.
    // RGB32 has no alpha, which leaves only colours to compare.
    auto drawn = [state](QPushButton* b) {
      if (state == State::Focused) {
        b->setFocus();
        QCoreApplication::processEvents();
      }
      return b->grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    // The sheet's picture comes first: the second call moves the focus on to the KeyButton, where
    // the check below expects it.
    const QImage expected = drawn(sheet);
    const QImage actual = drawn(own);
    QCOMPARE(own->hasFocus(), state == State::Focused);
    // The face inside the border is the colour asked for, in both.
    QCOMPARE(QColor(expected.pixel(3, 3)), back);
    // The loop reads both images within the bounds of the expected one, so the sizes must agree
    // first.
    QCOMPARE(actual.size(), expected.size());
    int differing = 0;
    QString first;
    for (int y = 0; y < expected.height(); ++y) {
      for (int x = 0; x < expected.width(); ++x) {
        if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
        // Counts each difference but describes only the first, which is the topmost and, in that
        // row, the leftmost.
        if (differing++ == 0) {
          first = QStringLiteral("(%1, %2): %3 instead of %4")
                      .arg(x)
                      .arg(y)
                      .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
        }
      }
    }
    QVERIFY2(
        differing == 0,
        qPrintable(QStringLiteral("%1 pixels differ, the first at %2").arg(differing).arg(first)));
  }
};

ZIVRA_QT_TEST_MAIN(KeyLookTest)
#include "key_look_test.moc"
