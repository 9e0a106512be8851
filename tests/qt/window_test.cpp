// The main window on the real Qt widgets, offscreen: mouse, keyboard, focus, menus, colours
// as drawn, and the client area around the laid-out controls.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <vector>

#include "LocaleScope.h"
#include "QtTestSupport.h"
#include "app/KeyTable.h"
#include "platform/common/ColourCheck.h"
#include "platform/qt/Bevel.h"
#include "platform/qt/KeyButton.h"
#include "tests/ColourValues.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

class WindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;
  std::unique_ptr<Calculator> calc_;
  QLocale locale_;

  Calculator& calc() { return *calc_; }

 private Q_SLOTS:
  void init() {
    locale_ = QLocale();
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
  }

  void cleanup() {
    // A test that sets the locale leaves the next test the one it found.
    QCOMPARE(QLocale(), locale_);
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    QVERIFY(!calc().platform.failure());
    calc_.reset();
    watchdog_.reset();
    settings_.reset();
  }

  void mouseClickOnKeyChangesDisplay() {
    QTest::mouseClick(calc().key(7), Qt::LeftButton);
    QTest::mouseClick(calc().key(8), Qt::LeftButton);
    QCOMPARE(calc().display()->text(), QStringLiteral("78"));
    QCOMPARE(calc().platform.text(zivra::kTxtZivra), "78");
    // A clicked key takes the focus, as a push button does.
    QCOMPARE(calc().focused(), calc().key(8));
  }

  void disabledKeyCannotBeClicked() {
    // At start-up the digits and "C" are the only keys that work.
    QPushButton* plus = calc().key(zivra::kKeyAdd);
    QVERIFY(!plus->isEnabled());
    QSignalSpy clicks(plus, &QPushButton::clicked);
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(calc().display()->text(), QString());
    QCOMPARE(calc().strip()->text(), QString());

    QTest::mouseClick(calc().key(1), Qt::LeftButton);
    QVERIFY(plus->isEnabled());
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
    // Right after an operator the operators are disabled again, on the widget as well.
    QVERIFY(!plus->isEnabled());
    QTest::mouseClick(plus, Qt::LeftButton);
    QCOMPARE(clicks.count(), 1);
  }

  void keyPressReachesHandlerAndMovesFocus() {
    QCOMPARE(calc().focused(), calc().key(0));  // the first key in the tab order
    calc().type(Qt::Key_4);
    QCOMPARE(calc().display()->text(), QStringLiteral("4"));
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyEquals));
    calc().type(Qt::Key_Plus);
    // "=" is disabled right after an operator: the focus goes to "0".
    QCOMPARE(calc().focused(), calc().key(0));
    calc().type(Qt::Key_5);
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyEquals));
    // A key that maps to nothing still moves the focus, and changes nothing else.
    calc().key(3)->setFocus();
    calc().type(Qt::Key_X);
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyEquals));
    QCOMPARE(calc().display()->text(), QStringLiteral("5"));
  }

  void enterAfterDigitWorksEquals_data() {
    QTest::addColumn<int>("enter");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("main Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
  }

  void enterAfterDigitWorksEquals() {
    QFETCH(int, enter);
    QFETCH(int, modifiers);
    calc().type(Qt::Key_7);
    calc().type(Qt::Key_Plus);
    calc().type(Qt::Key_2);
    calc().type(Qt::Key(enter), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calc().display()->text(), QStringLiteral("9"));
    QCOMPARE(calc().strip()->text(), QStringLiteral("7+2=9"));
  }

  void enterWorksTheKeyThatTheHandlerFocused() {
    // The mouse left the focus on "5"; the key press moves it to "=" before Enter arrives.
    QTest::mouseClick(calc().key(6), Qt::LeftButton);
    QTest::mouseClick(calc().key(zivra::kKeyMultiply), Qt::LeftButton);
    QTest::mouseClick(calc().key(5), Qt::LeftButton);
    QCOMPARE(calc().focused(), calc().key(5));
    calc().type(Qt::Key_Return);
    QCOMPARE(calc().display()->text(), QStringLiteral("30"));
  }

  void spaceWorksTheFocusedKey() {
    calc().type(Qt::Key_8);
    calc().type(Qt::Key_Minus);
    calc().type(Qt::Key_3);
    calc().type(Qt::Key_Space);
    QCOMPARE(calc().display()->text(), QStringLiteral("5"));
  }

  // A key held down, with the mouse or with Space, is drawn sunk inside its focus frame, and
  // comes up as it was.
  void heldKeyLooksPressed_data() {
    QTest::addColumn<bool>("mouse");
    QTest::newRow("mouse on 7") << true;
    QTest::newRow("Space on the focused =") << false;
  }

  void heldKeyLooksPressed() {
    QFETCH(bool, mouse);
    calc().type(Qt::Key_1);  // "=" enabled: Space then works "="
    auto* key = static_cast<zivra::KeyButton*>(calc().key(mouse ? 7 : zivra::kKeyEquals));
    QWidget* native = calc().window();
    const QPoint centre = key->rect().center();
    // Released with the focus: "=" before Space works it (it is disabled once it has), "7"
    // once the mouse has let go of it.
    QImage released;
    if (!mouse) {
      QCOMPARE(calc().focused(), key);
      released = key->grab().toImage();
    }
    if (mouse) {
      QTest::mousePress(key, Qt::LeftButton, {}, centre);
    } else {
      QTest::keyPress(native->windowHandle(), Qt::Key_Space);
    }
    QVERIFY(key->isDown());
    QCOMPARE(calc().focused(), key);
    const QImage held = key->grab().toImage();
    if (mouse) {
      QTest::mouseRelease(key, Qt::LeftButton, {}, centre);
    } else {
      QTest::keyRelease(native->windowHandle(), Qt::Key_Space);
    }
    QVERIFY(!key->isDown());
    if (mouse) released = key->grab().toImage();
    // The released key with the focus: the focus frame, the face right inside it. Held: the
    // same frame, and inside it the border's shade above and its lighter tone below.
    const zivra::KeyLook& look = key->look();
    const int mid = held.width() / 2;
    const int bottom = held.height() - 1;
    const int w = zivra::kBevelWidth;
    for (const QImage* image : {static_cast<const QImage*>(&released), &held}) {
      QCOMPARE(QColor(image->pixel(mid, 0)), look.focus);
      QCOMPARE(QColor(image->pixel(mid, bottom)), look.focus);
    }
    QCOMPARE(QColor(released.pixel(mid, w)), look.back);
    QCOMPARE(QColor(held.pixel(mid, w)), look.border);
    QCOMPARE(QColor(held.pixel(mid, bottom - w)).name(), look.border.lighter().name());
    QCOMPARE(calc().display()->text(), mouse ? QStringLiteral("17") : QStringLiteral("1"));
  }

  // Tab and Shift+Tab walk the keys in tab order, as between a dialog's buttons; the key
  // handler's focus rule does not pull the focus back to "=" or "0" first.
  void tabWalksTheKeys() {
    calc().type(Qt::Key_1);  // enables ",", the operators and "<" as well
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyEquals));
    const int forward[] = {11, 12, 13, 14, 16, 17, 0, 1, 2};
    for (int expected : forward) {
      calc().type(Qt::Key_Tab);
      QCOMPARE(calc().focused(), calc().key(expected));
    }
    const int backward[] = {1, 0, 17, 16};
    for (int expected : backward) {
      calc().type(Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(calc().focused(), calc().key(expected));
    }
    // Nothing was typed; any other key keeps the focus rule.
    QCOMPARE(calc().display()->text(), QStringLiteral("1"));
    calc().type(Qt::Key_X);
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyEquals));
  }

  void tabSkipsDisabledKeys() {
    // After "C" only the digits and "C" are enabled: from "9" Tab goes on to "C".
    calc().key(9)->setFocus();
    calc().type(Qt::Key_Tab);
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyClear));
    calc().type(Qt::Key_Tab);
    QCOMPARE(calc().focused(), calc().key(0));
    calc().type(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(calc().focused(), calc().key(zivra::kKeyClear));
  }

  void typedSessionShowsResultAndStrip_data() {
    QTest::addColumn<int>("equalsKey");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+0") << int(Qt::Key_0) << int(Qt::ShiftModifier);
    QTest::newRow("Shift+0 as the = it types") << int(Qt::Key_Equal) << int(Qt::ShiftModifier);
    QTest::newRow("= with no physical key known") << int(Qt::Key_Equal) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+Shift+0") << int(Qt::Key_0) << int(Qt::ShiftModifier | Qt::ControlModifier);
  }

  void typedSessionShowsResultAndStrip() {
    QFETCH(int, equalsKey);
    QFETCH(int, modifiers);
    calc().type(Qt::Key_1);
    calc().type(Qt::Key_2);
    calc().type(Qt::Key_Plus);
    calc().type(Qt::Key_3);
    calc().type(Qt::Key(equalsKey), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(calc().display()->text(), QStringLiteral("15"));
    QCOMPARE(calc().strip()->text(), QStringLiteral("12+3=15"));
  }

  void keypadWorksWithModifiers() {
    const zivra::qttest::LocaleScope locale(QLocale(QLocale::Swedish, QLocale::Sweden));
    calc().type(Qt::Key_5, Qt::KeypadModifier | Qt::ControlModifier);
    calc().type(Qt::Key_Asterisk, Qt::KeypadModifier);
    calc().type(Qt::Key_4, Qt::KeypadModifier);
    calc().type(Qt::Key_Comma, Qt::KeypadModifier);
    calc().type(Qt::Key_5, Qt::KeypadModifier);
    calc().type(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(calc().display()->text(), QStringLiteral("22,5"));
  }

  void resultsTakeTheLocalesDecimalSeparator() {
    zivra::qttest::LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(calc().platform.decimalSeparator(), ".");
    calc().type(Qt::Key_3);
    calc().type(Qt::Key_Slash, Qt::ShiftModifier);
    calc().type(Qt::Key_2);
    calc().type(Qt::Key_Return);
    QCOMPARE(calc().display()->text(), QStringLiteral("1.5"));
    // Only the separator: no grouping and a plain minus, even where the locale has others.
    locale.set(QLocale(QLocale::Swedish, QLocale::Sweden));
    QCOMPARE(calc().platform.decimalSeparator(), ",");
    calc().type(Qt::Key_Minus);
    calc().type(Qt::Key_9);
    calc().type(Qt::Key_9);
    calc().type(Qt::Key_9);
    calc().type(Qt::Key_9);
    calc().type(Qt::Key_Return);
    QCOMPARE(calc().display()->text(), QStringLiteral("-9997,5"));
  }

  // Where the locale's separator takes two bytes (U+066B), the comma's length rule still counts
  // characters: "1٫234568" is eight, and takes a comma.
  void commaAfterAResultWithATwoByteSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
    QTest::newRow("ps_AF") << QLocale(QLocale::Pashto, QLocale::Afghanistan);
  }

  void commaAfterAResultWithATwoByteSeparator() {
    QFETCH(QLocale, locale);
    const zivra::qttest::LocaleScope scope(locale);
    const QString arabicSeparator(QChar(0x066B));
    QCOMPARE(QString::fromStdString(calc().platform.decimalSeparator()), arabicSeparator);
    for (int k : {1, zivra::kKeyComma, 2, 3, 4, 5, 6, 8, zivra::kKeyEquals})
      QTest::mouseClick(calc().key(k), Qt::LeftButton);
    const QString result = QStringLiteral("1") + arabicSeparator + QStringLiteral("234568");
    QCOMPARE(calc().display()->text(), result);
    QTest::mouseClick(calc().key(zivra::kKeyComma), Qt::LeftButton);
    QCOMPARE(calc().display()->text(), result + QStringLiteral(","));
    QCOMPARE(calc().strip()->text(), result + QStringLiteral(","));
  }

  void modifiedDigitsChangeNothing() {
    calc().type(Qt::Key_5, Qt::ShiftModifier);
    calc().type(Qt::Key_5, Qt::ControlModifier);
    // AltGr is Ctrl+Alt: AltGr+0 and AltGr+2 ("}" and "@" on the Swedish layout) enter nothing.
    calc().type(Qt::Key_0, Qt::GroupSwitchModifier);
    calc().type(Qt::Key_2, Qt::GroupSwitchModifier);
    QCOMPARE(calc().display()->text(), QString());
    QCOMPARE(calc().focused(), calc().key(0));
  }

  void escapeClosesTheWindow() {
    calc().type(Qt::Key_Escape);
    QVERIFY(!calc().platform.isLoaded("frmZivra"));
    QVERIFY(QFile::exists(settings_->file()));
  }

  void closeBoxClosesTheWindow() {
    calc().window()->close();
    QVERIFY(!calc().platform.isLoaded("frmZivra"));
    QVERIFY(QFile::exists(settings_->file()));
  }

  void displaysTakeNoFocusNorClicks() {
    QLineEdit* display = calc().display();
    QTest::mouseClick(display, Qt::LeftButton);
    QTest::mouseDClick(calc().strip(), Qt::LeftButton);
    QCOMPARE(calc().focused(), calc().key(0));
    QVERIFY(!display->hasFocus());
    QCOMPARE(display->focusPolicy(), Qt::NoFocus);
    // Typing never reaches the box itself, even when it is handed the keys directly.
    QTest::keyClicks(display, QStringLiteral("12"));
    QCOMPARE(display->text(), QString());
    // Not greyed out: the widgets themselves stay enabled.
    QVERIFY(display->isEnabled());
    QVERIFY(calc().strip()->isEnabled());
    QCOMPARE(display->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  }

  void menusHaveSwedishCaptionsAndAccessLetters() {
    auto* bar = calc().window()->findChild<QMenuBar*>();
    QVERIFY(bar);
    QStringList captions;
    for (QAction* a : bar->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{"&Arkiv", "&Inställning", "&Om"}));
    auto* settingsMenu = calc().window()->findChild<QMenu*>(QStringLiteral("menInstaellning"));
    QVERIFY(settingsMenu);
    // Alt+I opens "Inställning"; as it opens, the font-size items follow the current size.
    calc().type(Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY(settingsMenu->isVisible());
    auto* small = calc().window()->findChild<QAction*>(QStringLiteral("menTstrl(0)"));
    auto* larger = calc().window()->findChild<QAction*>(QStringLiteral("menTstrl(4)"));
    QVERIFY(small && larger);
    QVERIFY(!small->isEnabled());
    QVERIFY(larger->isEnabled());
    QCOMPARE(small->text(), QStringLiteral("&Liten"));
    settingsMenu->close();
  }

  void altAOpensArchiveMenu() {
    auto* archive = calc().window()->findChild<QMenu*>(QStringLiteral("menArkiv"));
    QVERIFY(archive);
    calc().type(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(archive->isVisible());
    archive->close();
  }

  void stripCheckMarkIsTheProgramsOwn() {
    auto* item = calc().window()->findChild<QAction*>(QStringLiteral("menPaagaaende_beraekning"));
    QVERIFY(item);
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    QVERIFY(item->isChecked());
    QVERIFY(calc().platform.checked(zivra::kMenPaagaaende));
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    QVERIFY(!item->isChecked());
    QVERIFY(!calc().platform.checked(zivra::kMenPaagaaende));
  }

  void toolWindowOnTopWithCaption() {
    const Qt::WindowFlags flags = calc().window()->windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(calc().window()->windowTitle(), QStringLiteral("Zivra"));
    QCOMPARE(calc().window()->minimumSize(), calc().window()->maximumSize());
    QVERIFY(!calc().window()->windowIcon().isNull());
  }

  void windowIconHoldsEachSizeOfTheResources() {
    const QIcon icon = calc().window()->windowIcon();
    int sizes = 0;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
      const QString file = QStringLiteral(":/icons/zivra-%1.png").arg(size);
      if (!QFile::exists(file)) continue;
      ++sizes;
      // Compared as a pixmap holds them, with the colours premultiplied by their opacity.
      const QImage expected = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
      QCOMPARE(
          icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
          expected);
    }
    QVERIFY(sizes > 0);
  }

  void tabOrderRunsThroughTheKeys() {
    // By tab index: 0 1 2 ... 9 , = + - * / C <; only enabled keys take the focus.
    calc().type(Qt::Key_1);  // enables ",", the operators and "<" as well
    QWidget* w = calc().key(0);
    QList<QWidget*> order;
    for (int i = 0; i < zivra::kKeyCount; ++i) {
      order << w;
      w = w->nextInFocusChain();
      while (w->focusPolicy() == Qt::NoFocus) w = w->nextInFocusChain();
    }
    // The order the key table's tab indexes give.
    std::vector<zivra::KeyDef> byTab(zivra::kKeys.begin(), zivra::kKeys.end());
    std::sort(byTab.begin(), byTab.end(),
              [](const auto& a, const auto& b) { return a.tabIndex < b.tabIndex; });
    for (int i = 0; i < zivra::kKeyCount; ++i)
      QCOMPARE(order[i], calc().key(byTab[static_cast<std::size_t>(i)].index));
  }

  void keyGeometryFromTwips() {
    // 15 twips to the pixel offscreen (96 dpi): the design layout at 16 points.
    QCOMPARE(calc().platform.twipsPerPixelY(), 15.0f);
    QCOMPARE(calc().key(7)->geometry(), QRect(8, 47, 33, 33));
    QCOMPARE(calc().key(16)->geometry(), QRect(168, 47, 33, 33));
    QCOMPARE(calc().key(0)->geometry(), QRect(8, 167, 33, 33));
    QCOMPARE(calc().display()->size(), QSize(193, 32));
    QCOMPARE(calc().key(7)->font().pointSizeF(), 16.0);
    QVERIFY(calc().key(7)->fontInfo().family().contains(QStringLiteral("Arial")) ||
            calc().key(7)->fontInfo().family().contains(QStringLiteral("Liberation Sans")));
  }

  void propertiesReadBackExactlyAsSet() {
    // A fractional size is kept to the bit and drawn rounded.
    calc().platform.setMetric(zivra::key(3), zivra::Metric::Width, 525.9375f);
    QCOMPARE(calc().platform.metric(zivra::key(3), zivra::Metric::Width), 525.9375f);
    QCOMPARE(calc().key(3)->width(), 35);
    calc().platform.setBackColor(zivra::key(3), zivra::kSysWindow);
    QCOMPARE(calc().platform.backColor(zivra::key(3)), zivra::kSysWindow);
    calc().platform.setFontSize(zivra::key(3), 15.75);
    QCOMPARE(calc().platform.fontSize(zivra::key(3)), 15.75);
  }

  void colourValuesTakenOrRefused_data() {
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("accepted");
    for (const zivra::test::ColourValue& row : zivra::test::kColourValues) {
      QTest::newRow(row.name) << row.value << row.accepted;
    }
  }

  void colourValuesTakenOrRefused() {
    QFETCH(int, value);
    QFETCH(bool, accepted);
    const zivra::Colour before = zivra::rgb(10, 120, 200);
    calc().platform.setBackColor(zivra::key(9), before);
    bool refused = false;
    try {
      calc().platform.setBackColor(zivra::key(9), value);
    } catch (const zivra::PlatformError& e) {
      refused = e.number() == zivra::kInvalidPropertyValue;
    }
    QCOMPARE(refused, !accepted);
    QCOMPARE(calc().platform.backColor(zivra::key(9)), accepted ? value : before);
    // A refused value leaves the key drawn in its colour, not in black.
    if (!accepted)
      QCOMPARE(zivra::qttest::pixelAt(calc().key(9), QPoint(5, 5)), QColor(10, 120, 200));
  }

  void keysShowTheirBackgroundExactly() {
    calc().platform.colourAnswer = QColor(10, 120, 200);
    calc().choose(QStringLiteral("menBakgrund(1)"));  // the digit keys
    // The dialog opened on the keys' colour, the button face that the reference stands for.
    QCOMPARE(calc().platform.colourDialogStarts.size(), std::size_t{1});
    QCOMPARE(calc().platform.colourDialogStarts[0].rgb(),
             QApplication::palette().color(QPalette::Active, QPalette::Button).rgb());
    QCOMPARE(calc().platform.backColor(zivra::key(9)), zivra::rgb(10, 120, 200));
    QCOMPARE(zivra::qttest::pixelAt(calc().key(9), QPoint(5, 5)), QColor(10, 120, 200));
    // The comma belongs to the operator keys, which keep the button face.
    QCOMPARE(zivra::qttest::pixelAt(calc().key(zivra::kKeyComma), QPoint(5, 5)).rgb(),
             QApplication::palette().color(QPalette::Active, QPalette::Button).rgb());
  }

  void cancelledColourDialogKeepsTheReference() {
    calc().platform.colourAnswer = QColor();          // the user cancels
    calc().choose(QStringLiteral("menBakgrund(0)"));  // the window
    QCOMPARE(calc().platform.colourDialogStarts.size(), std::size_t{1});
    QCOMPARE(calc().platform.backColor(zivra::kForm), zivra::kSysDesktop);
    QCOMPARE(calc().platform.backColor(zivra::kFraText), zivra::kSysDesktop);
    QCOMPARE(zivra::qttest::pixelAt(calc().client(), QPoint(2, 2)).rgb(),
             QApplication::palette().color(QPalette::Active, QPalette::Dark).rgb());
  }

  void clientAreaHoldsTheLayout_data() {
    QTest::addColumn<QString>("sizeItem");
    QTest::addColumn<bool>("strip");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<int>("key");
    // Client sizes in pixels at 15 twips to the pixel: the layout's outer size less the
    // borders, the caption and the menu bar. Every control ends 8 pixels (the margin) short of
    // the right and bottom edges.
    QTest::newRow("16 points") << "menTstrl(0)" << false << QSize(209, 208) << 33;
    QTest::newRow("16 points, strip") << "menTstrl(0)" << true << QSize(209, 234) << 33;
    QTest::newRow("48 points") << "menTstrl(3)" << false << QSize(595, 592) << 99;
    QTest::newRow("48 points, strip") << "menTstrl(3)" << true << QSize(595, 670) << 99;
  }

  void clientAreaHoldsTheLayout() {
    QFETCH(QString, sizeItem);
    QFETCH(bool, strip);
    QFETCH(QSize, client);
    QFETCH(int, key);
    calc().choose(sizeItem);
    if (strip) calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    QWidget* area = calc().client();
    QCOMPARE(area->size(), client);
    auto* bar = calc().window()->findChild<QMenuBar*>();
    QCOMPARE(bar->height(), calc().platform.frameMetrics().menuBar);
    QCOMPARE(calc().window()->height(), bar->height() + client.height());
    QCOMPARE(calc().key(0)->size(), QSize(key, key));
    const QRect lastKey = calc().key(16)->geometry();
    QCOMPARE(client.width() - (lastKey.x() + lastKey.width()), 8);
    QWidget* stripFrame = calc().window()->findChild<QWidget*>(QStringLiteral("fraResultat"));
    const QRect bottomRow = calc().key(0)->geometry();
    if (strip) {
      QCOMPARE(client.height() - (stripFrame->y() + stripFrame->height()), 8);
    } else {
      QCOMPARE(client.height() - (bottomRow.y() + bottomRow.height()), 8);
      // Below the keys; the window's bottom edge cuts it off (at sizes whose gap is narrower
      // than the margin the layout lets its top pixel row show).
      QVERIFY(stripFrame->y() > bottomRow.y() + bottomRow.height());
      QVERIFY(stripFrame->y() + stripFrame->height() > client.height());
    }
  }
};

ZIVRA_QT_TEST_MAIN(WindowTest)
#include "window_test.moc"
