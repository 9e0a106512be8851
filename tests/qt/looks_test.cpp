// The keys and the displays draw themselves: pixel for pixel what Qt draws for a push button or
// a line edit given the same colours by a style sheet. A key: background, caption colour, a
// 2-pixel outset border sunk while pressed, a solid highlight border while focused, a disabled
// caption colour, in each state, on light and dark palettes, at the smallest and largest key
// size and on the About box's wide button with its mnemonic. A display: background, text
// colour, a 2-pixel inset border and 2 pixels of padding at either side.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QWidget>

#include "QtTestSupport.h"
#include "platform/common/Contrast.h"
#include "platform/qt/Bevel.h"
#include "platform/qt/DeferredIconStyle.h"
#include "platform/qt/FittedLineEdit.h"
#include "platform/qt/KeyButton.h"
#include "platform/qt/Look.h"

namespace {

enum class State { Raised, Pressed, Focused, Disabled };

QString sheetFor(const zivra::KeyLook& look) {
  return QStringLiteral(
             "QPushButton { background-color: %1; color: %2; border: 2px outset %3; }"
             // A held key's caption stands a pixel lower and to the right: padding on two
             // sides moves the centred text by half of it.
             "QPushButton:pressed { border-style: inset; padding-left: 2px; padding-top: 2px; }"
             "QPushButton:focus { border: 2px solid %4; }"
             "QPushButton:disabled { color: %5; }")
      .arg(look.back.name(), look.text.name(), look.border.name(), look.focus.name(),
           look.disabledText.name());
}

QString sheetFor(const zivra::TextBoxLook& look) {
  return QStringLiteral(
             "QLineEdit { background-color: %1; color: %2; border: 2px inset %3;"
             " padding: 0px 2px; }")
      .arg(look.back.name(), look.text.name(), look.border.name());
}

// The pixels where two drawings differ: none, or how many and the first.
QString difference(const QImage& expected, const QImage& actual) {
  // Images of different sizes are reported at once; the loop below would otherwise read pixels
  // outside the smaller one.
  if (expected.size() != actual.size()) return QStringLiteral("the sizes differ");
  int differing = 0;
  QString first;
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (expected.pixel(x, y) == actual.pixel(x, y)) continue;
      // The old value is tested and the count then raised, so the text is built for the first
      // mismatch only while every mismatch is counted.
      if (differing++ == 0) {
        first = QStringLiteral("(%1, %2): %3 instead of %4")
                    .arg(x)
                    .arg(y)
                    .arg(QColor(actual.pixel(x, y)).name(), QColor(expected.pixel(x, y)).name());
      }
    }
  }
  // An empty string means the drawings are equal; both tests check for that and print any other
  // text as the failure message.
  if (differing == 0) return {};
  return QStringLiteral("%1 pixels differ, the first at %2").arg(differing).arg(first);
}

// Both drawings get the same pixel format, without transparency, so that only visible colours are
// compared.
QImage drawing(QWidget* w) {
  return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Without a group, setColor sets a role for active, inactive and disabled alike. The caption grey
// goes to the disabled group alone, so enabled captions are unaffected.
QPalette darkPalette() {
  QPalette p;
  p.setColor(QPalette::Mid, QColor(0x30, 0x30, 0x38));
  p.setColor(QPalette::Highlight, QColor(0xe0, 0x80, 0x20));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x70, 0x70, 0x70));
  return p;
}

// A black high-contrast scheme as Qt reads one: black everywhere, white text, its disabled text
// and shades black as well.
QPalette highContrastPalette() {
  QPalette p(Qt::white, Qt::black, Qt::black, Qt::black, Qt::black, Qt::white, Qt::white, Qt::black,
             Qt::black);
  p.setColor(QPalette::Disabled, QPalette::ButtonText, Qt::black);
  p.setColor(QPalette::Highlight, Qt::black);
  return p;
}

double ratio(const QColor& a, const QColor& b) {
  return zivra::contrastRatio(zivra::toColour(a), zivra::toColour(b));
}

}  // namespace

// Lets State be a column of test data and be read back by QFETCH. The macro has to stand at global
// scope, before the first use of the type in a column.
Q_DECLARE_METATYPE(State)

class LooksTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void keyDrawsWhatTheStyleSheetDraws_data() {
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<State>("state");
    const QSize small(33, 33);
    const QSize large(99, 99);
    // Wide enough for the caption: a caption wider than its button is centred with a rounding
    // of its own in a style sheet.
    const QSize wide(181, 25);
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

  void keyDrawsWhatTheStyleSheetDraws() {
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(QString, caption);
    QFETCH(State, state);
    // One look feeds both buttons, so the test compares how they are drawn and not how the colours
    // are chosen.
    const zivra::KeyLook look =
        zivra::keyLook(back, fore, dark ? darkPalette() : QApplication::palette());

    QWidget window;
    // Room for two buttons side by side with a gap of 10. For 33 by 33 the window is 86 by 53, the
    // first button covers x 0 to 32 and the second x 43 to 75.
    window.resize(2 * size.width() + 20, size.height() + 20);
    auto* sheet = new QPushButton(caption, &window);
    sheet->setStyleSheet(sheetFor(look));
    auto* own = new zivra::KeyButton(caption, &window);
    own->setLook(look);
    const QFont font = zivra::makeFont("MS Sans Serif", size.height() > 50 ? 36 : 12);
    // The cast gives both list elements one type. Each setting is made on both buttons, so none of
    // them can account for a difference.
    for (QPushButton* b : {sheet, static_cast<QPushButton*>(own)}) {
      b->setFont(font);
      b->setAutoDefault(true);
      // Outside the focused state no button accepts focus, so activating the window cannot give
      // one a focus border by chance.
      b->setFocusPolicy(state == State::Focused ? Qt::StrongFocus : Qt::NoFocus);
      b->setDown(state == State::Pressed);
      b->setEnabled(state != State::Disabled);
    }
    sheet->setGeometry(0, 0, size.width(), size.height());
    own->setGeometry(size.width() + 10, 0, size.width(), size.height());
    window.show();
    window.activateWindow();
    // A button has the keyboard focus only in an active window, so the focused rows depend on this
    // wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));

    // Only one widget has the focus at a time, so each button takes it just before its own
    // drawing. Focusing both beforehand would leave the first without its highlight.
    auto drawn = [state](QPushButton* b) {
      if (state == State::Focused) {
        b->setFocus();
        QCoreApplication::processEvents();
      }
      return drawing(b);
    };
    const QImage expected = drawn(sheet);
    const QImage actual = drawn(own);
    // The own button is drawn last, so in the focused state it must still have the focus here; in
    // the other states it must never have got it.
    QCOMPARE(own->hasFocus(), state == State::Focused);
    // The face inside the border is the colour asked for, in both.
    QCOMPARE(QColor(expected.pixel(3, 3)), back);
    // The check above ties the style sheet's drawing to the colour asked for, at a point just
    // inside the 2-pixel border. Without it, two drawings that were wrong in the same way would
    // pass.
    const QString differs = difference(expected, actual);
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
  }

  // Held down, a key is drawn sunk, as the Windows program draws it: the border's shades
  // change sides and the caption moves a pixel down and to the right. With the focus (a mouse
  // press gives it, and Space works the focused key) the focus frame stays and the sunk border
  // shows inside it.
  void heldKeyIsDrawnSunk_data() {
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<bool>("focused");
    QTest::newRow("grey") << QColor(0xc0, 0xc0, 0xc0) << QColor(Qt::black) << false;
    QTest::newRow("grey focused") << QColor(0xc0, 0xc0, 0xc0) << QColor(Qt::black) << true;
    QTest::newRow("navy focused") << QColor(0x00, 0x00, 0x80) << QColor(Qt::white) << true;
    QTest::newRow("black focused") << QColor(Qt::black) << QColor(Qt::white) << true;
  }

  void heldKeyIsDrawnSunk() {
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(bool, focused);
    const zivra::KeyLook look = zivra::keyLook(back, fore, QApplication::palette());
    QWidget window;
    window.resize(60, 60);
    auto* key = new zivra::KeyButton(QStringLiteral("7"), &window);
    key->setLook(look);
    key->setFont(zivra::makeFont("Arial", 16));
    key->setGeometry(5, 5, 33, 33);
    key->setFocusPolicy(focused ? Qt::StrongFocus : Qt::NoFocus);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    if (focused) key->setFocus();
    QCoreApplication::processEvents();
    QCOMPARE(key->hasFocus(), focused);
    const QImage released = drawing(key);
    key->setDown(true);
    const QImage held = drawing(key);
    key->setDown(false);
    QCOMPARE(drawing(key), released);

    const int w = released.width();
    const int h = released.height();
    const int mid = w / 2;
    // Where the bevel is: the outer two pixels, or the two inside the focus frame.
    const int edge = focused ? zivra::kBevelWidth : 0;
    if (focused) {
      for (const QImage* image : {&released, &held}) {
        QCOMPARE(QColor(image->pixel(mid, 0)), look.focus);
        QCOMPARE(QColor(image->pixel(0, h / 2)), look.focus);
        QCOMPARE(QColor(image->pixel(w - 1, h / 2)), look.focus);
        QCOMPARE(QColor(image->pixel(mid, h - 1)), look.focus);
      }
      // Released, the face reaches the focus frame.
      QCOMPARE(QColor(released.pixel(mid, edge)), back);
      QCOMPARE(QColor(released.pixel(mid, h - 1 - edge)), back);
    } else {
      // Released, lit above and to the left; held, the two sides change shades.
      QCOMPARE(QColor(released.pixel(mid, 0)), QColor(held.pixel(mid, h - 1)));
      QCOMPARE(QColor(released.pixel(0, h / 2)), QColor(held.pixel(w - 1, h / 2)));
      QVERIFY(released.pixel(mid, 0) != released.pixel(mid, h - 1));
    }
    // Held: the shade above and to the left, its lighter tone below and to the right.
    QCOMPARE(QColor(held.pixel(mid, edge)), look.border);
    QCOMPARE(QColor(held.pixel(edge, h / 2)), look.border);
    QCOMPARE(QColor(held.pixel(mid, h - 1 - edge)).name(), look.border.lighter().name());
    QCOMPARE(QColor(held.pixel(w - 1 - edge, h / 2)).name(), look.border.lighter().name());

    // The caption's ink, inside the border, one pixel lower and to the right.
    auto ink = [&](const QImage& image) {
      QRect box;
      const int margin = 2 * zivra::kBevelWidth;
      for (int y = margin; y < h - margin; ++y) {
        for (int x = margin; x < w - margin; ++x) {
          if (QColor(image.pixel(x, y)) != back) box |= QRect(x, y, 1, 1);
        }
      }
      return box;
    };
    const QRect before = ink(released);
    QVERIFY(!before.isEmpty());
    QCOMPARE(ink(held), before.translated(1, 1));
  }

  // On every face and theme: an enabled caption reads, a disabled one is faint but there, and
  // the edges, the focus frame and a display's border are seen.
  void looksAreSeenOnEveryFace_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("face");
    QTest::addColumn<QColor>("fore");
    const QPalette light = QApplication::palette();
    const struct {
      const char* name;
      QPalette palette;
    } themes[] = {
        {"light", light}, {"dark", darkPalette()}, {"high contrast", highContrastPalette()}};
    for (const auto& theme : themes) {
      const QColor text = theme.palette.color(QPalette::ButtonText);
      const struct {
        const char* name;
        QColor face;
      } faces[] = {{"design face", theme.palette.color(QPalette::Button)},
                   {"black", Qt::black},
                   {"white", Qt::white},
                   {"navy", QColor(0x00, 0x00, 0x80)},
                   {"mid grey", QColor(0x80, 0x80, 0x80)}};
      for (const auto& f : faces) {
        QTest::newRow(qPrintable(
            QStringLiteral("%1, %2").arg(QLatin1String(theme.name), QLatin1String(f.name))))
            << theme.palette << f.face << text;
      }
    }
  }

  void looksAreSeenOnEveryFace() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, face);
    QFETCH(QColor, fore);
    const zivra::KeyLook key = zivra::keyLook(face, fore, palette);
    QVERIFY2(ratio(key.text, face) >= 4.5, qPrintable(key.text.name()));
    QVERIFY2(ratio(key.disabledText, face) >= 1.5, qPrintable(key.disabledText.name()));
    QVERIFY2(ratio(key.disabledText, face) < 4.5, qPrintable(key.disabledText.name()));
    QVERIFY2(ratio(key.border, face) >= 1.5, qPrintable(key.border.name()));
    QVERIFY2(ratio(key.focus, face) >= 1.5, qPrintable(key.focus.name()));
    const zivra::TextBoxLook box = zivra::textBoxLook(face, fore, palette);
    QVERIFY2(ratio(box.border, face) >= 1.5, qPrintable(box.border.name()));
  }

  void displayDrawsWhatTheStyleSheetDraws_data() {
    QTest::addColumn<QColor>("back");
    QTest::addColumn<QColor>("fore");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("text");
    QTest::newRow("result") << QColor(Qt::white) << QColor(Qt::black) << false << QSize(204, 30)
                            << 12.0 << QStringLiteral("0,3333333");
    QTest::newRow("error on red") << QColor(Qt::red) << QColor(Qt::white) << false << QSize(204, 30)
                                  << 12.0 << QStringLiteral("Error");
    QTest::newRow("dark palette") << QColor(0x20, 0x20, 0x28) << QColor(Qt::white) << true
                                  << QSize(204, 30) << 12.0 << QStringLiteral("12+3=15");
    // Three times the first row in each measure: 204 by 30 becomes 612 by 90, and 12 points become
    // 36.
    QTest::newRow("48 points") << QColor(Qt::white) << QColor(Qt::black) << false << QSize(612, 90)
                               << 36.0 << QStringLiteral("-1,234568E+07");
    // With no text, only background and border are compared. It is also the lowest box: 24 less 2
    // pixels of border at top and bottom leaves 20 for the font's line, which the test checks.
    QTest::newRow("empty") << QColor(0xc0, 0xc0, 0xff) << QColor(Qt::black) << false
                           << QSize(204, 24) << 12.0 << QString();
  }

  void displayDrawsWhatTheStyleSheetDraws() {
    QFETCH(QColor, back);
    QFETCH(QColor, fore);
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(double, points);
    QFETCH(QString, text);
    const zivra::TextBoxLook look =
        zivra::textBoxLook(back, fore, dark ? darkPalette() : QApplication::palette());
    // The window is never shown. No state here needs focus or activation, and grab() can draw a
    // hidden widget.
    QWidget window;
    auto* sheet = new QLineEdit(&window);
    sheet->setStyleSheet(sheetFor(look));
    auto* own = new zivra::FittedLineEdit(&window);
    own->setLook(look);
    // Both boxes stay at the window's top left corner. The overlap does not matter, because grab()
    // draws a widget without its siblings.
    for (QLineEdit* box : {sheet, static_cast<QLineEdit*>(own)}) {
      box->setReadOnly(true);
      // Neither box can take the focus, so no cursor or focus state enters the comparison.
      box->setFocusPolicy(Qt::NoFocus);
      box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      box->setFont(zivra::makeFont("Arial", points));
      box->setText(text);
      box->resize(size);
    }
    // The case the box draws as a line edit does: its font's line fits inside the border.
    QVERIFY(QFontMetrics(own->font()).height() <= size.height() - 4);
    const QImage expected = drawing(sheet);
    // With the text aligned right, this point lies inside the border on plain background. It
    // proves the reference itself has the right colour before the two are compared.
    QCOMPARE(QColor(expected.pixel(3, 3)), back);
    const QString differs = difference(expected, drawing(own));
    QVERIFY2(differs.isEmpty(), qPrintable(differs));
  }

  // The menu bar's overflow icon, read when first drawn, is the style's own icon; the others
  // come from the style as they are.
  void deferredIconsAreTheStylesIcons() {
    // Fusion comes with Qt, so the icons compared do not depend on the desktop's own style. An
    // unknown name gives null, which the next line catches.
    QStyle* base = QStyleFactory::create(QStringLiteral("Fusion"));
    QVERIFY(base);
    zivra::DeferredIconStyle style(base);
    // The first two are the overflow icons, horizontal and vertical; the message box icon stands
    // for those passed through.
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
          QStyle::SP_MessageBoxInformation}) {
      const QIcon deferred = style.standardIcon(which);
      const QIcon own = base->standardIcon(which);
      QVERIFY(!deferred.isNull());
      // A deferred icon must report the same sizes as the real one, or callers choosing by size
      // would get another picture.
      QCOMPARE(deferred.availableSizes(), own.availableSizes());
      // Each size is checked by both ways of using an icon: as a pixmap, and painted straight into
      // an image.
      for (int size : {16, 32}) {
        QCOMPARE(deferred.pixmap(size, size).toImage(), own.pixmap(size, size).toImage());
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels. Clearing it first makes the parts the icon leaves
        // untouched equal, and the comparison covers transparency too.
        drawn.fill(Qt::transparent);
        // Copied while still blank; once a painter opens on either image, Qt gives that one its
        // own pixels.
        QImage expected = drawn;
        QPainter painter(&drawn);
        deferred.paint(&painter, drawn.rect());
        // Each painter is ended before the images are compared, so both drawings are complete by
        // then.
        painter.end();
        QPainter reference(&expected);
        own.paint(&reference, expected.rect());
        reference.end();
        QCOMPARE(drawn, expected);
      }
    }
  }
};

// The class has Q_OBJECT inside a .cpp file, so moc's output for it is included after the class is
// complete.
ZIVRA_QT_TEST_MAIN(LooksTest)
#include "looks_test.moc"
