// Copying and pasting on the real Qt window: Ctrl+Insert and the displays' context menus put the
// text exactly as shown on the clipboard, read back here; Ctrl+C still clears; "Klistra in",
// Shift+Insert and Ctrl+V type the clipboard's text as keys.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "QtTestSupport.h"
#include "app/KeyTable.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

class CopyTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;
  std::unique_ptr<Calculator> calc_;

  Calculator& calc() { return *calc_; }

  static QString clipboard() { return QGuiApplication::clipboard()->text(); }
  static void setClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }
  static QString copyItem() { return QStringLiteral("&Kopiera\tCtrl+Insert"); }
  static QString pasteItem() { return QStringLiteral("Klistra &in\tShift+Insert"); }

  // Types 12+3 and then Shift+0, which is "=" on the Swedish layout. The display then holds "15"
  // and the strip "12+3=15".
  void typeSum() {
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3}) calc().type(k);
    calc().type(Qt::Key_0, Qt::ShiftModifier);
  }

  // Right-clicks the client area over the box and returns the captions of the menu that opened;
  // chooses the item `choose` when it is there.
  QStringList contextMenuOver(QWidget* box, const QString& choose) {
    QStringList captions;
    // Queued before the event is sent, so that it can run inside the menu's own event loop while
    // sendEvent has not yet returned. It captures locals by reference.
    QTimer::singleShot(0, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Must come before any use of the captured locals: when no menu opens, the timer may fire
      // after this function has returned.
      if (!menu) return;
      QAction* chosen = nullptr;
      for (QAction* a : menu->actions()) {
        captions << a->text();
        if (a->text() == choose) chosen = a;
      }
      // The action belongs to the menu, so it is triggered before the menu is closed.
      if (chosen) chosen->trigger();
      menu->close();
    });
    QWidget* client = calc().client();
    // The event goes to the client area, not to the box, so the position alone tells which box was
    // clicked.
    const QPoint at = box->mapTo(client, box->rect().center());
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, client->mapToGlobal(at));
    QApplication::sendEvent(client, &event);
    return captions;
  }

 private Q_SLOTS:
  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  }

  void cleanup() {
    // The checks read the watchdog and the window's platform, so they come before the resets,
    // which run in the reverse order of init.
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    QVERIFY(!calc().platform.failure());
    calc_.reset();
    watchdog_.reset();
    settings_.reset();
  }

  void ctrlInsertCopiesTheDisplayAndMovesTheFocus() {
    typeSum();
    // Puts the focus away from "0" first; otherwise the focus check below could pass without any
    // move.
    calc().key(3)->setFocus();
    calc().type(Qt::Key_Insert, Qt::ControlModifier);
    QCOMPARE(clipboard(), QStringLiteral("15"));
    QCOMPARE(calc().focused(), calc().key(0));
    QCOMPARE(calc().display()->text(), QStringLiteral("15"));
  }

  void ctrlCStillClears() {
    typeSum();
    calc().type(Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(calc().display()->text(), QString());
    QCOMPARE(calc().strip()->text(), QString());
    QCOMPARE(clipboard(), QStringLiteral("before"));
  }

  void displayMenuCopiesTheDisplay() {
    typeSum();
    // Each item shows the key that does the same.
    QCOMPARE(contextMenuOver(calc().display(), copyItem()), (QStringList{copyItem(), pasteItem()}));
    QCOMPARE(clipboard(), QStringLiteral("15"));
  }

  void stripMenuCopiesTheStrip() {
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));  // the strip shows
    typeSum();
    contextMenuOver(calc().strip(), copyItem());
    QCOMPARE(clipboard(), QStringLiteral("12+3=15"));
  }

  void errorIsCopiedAsShown() {
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Slash, Qt::Key_0}) {
      calc().type(k, k == Qt::Key_Slash ? Qt::ShiftModifier : Qt::NoModifier);
    }
    calc().type(Qt::Key_Return);
    contextMenuOver(calc().display(), copyItem());
    QCOMPARE(clipboard(), QStringLiteral("Error"));
    contextMenuOver(calc().strip(), copyItem());
    QCOMPARE(clipboard(), QStringLiteral("Felaktig beräkning"));
  }

  void noMenuOverTheKeysNorAHiddenStrip() {
    typeSum();
    QCOMPARE(contextMenuOver(calc().key(5), copyItem()), QStringList());
    // The strip is hidden: it lies below the window's edge, and nothing there can be clicked.
    QCOMPARE(contextMenuOver(calc().strip(), copyItem()), QStringList());
    QCOMPARE(clipboard(), QStringLiteral("before"));
  }

  void menuPastesIntoTheCalculator() {
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    setClipboard(QStringLiteral("12 + 3 ="));
    QCOMPARE(contextMenuOver(calc().strip(), pasteItem()), (QStringList{copyItem(), pasteItem()}));
    QCOMPARE(calc().display()->text(), QStringLiteral("15"));
    QCOMPARE(calc().strip()->text(), QStringLiteral("12+3=15"));
    QCOMPARE(clipboard(), QStringLiteral("12 + 3 ="));  // pasting leaves the clipboard alone
  }

  void shiftInsertAndCtrlVPaste_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
  }

  void shiftInsertAndCtrlVPaste() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    setClipboard(QStringLiteral("7\u00D76"));  // "7×6"
    calc().key(3)->setFocus();
    calc().type(static_cast<Qt::Key>(key), static_cast<Qt::KeyboardModifiers>(modifiers));
    QCOMPARE(calc().display()->text(), QStringLiteral("6"));
    calc().type(Qt::Key_Return);  // the focus moved to "=", as after a typed key
    QCOMPARE(calc().display()->text(), QStringLiteral("42"));
  }
};

ZIVRA_QT_TEST_MAIN(CopyTest)
#include "copy_test.moc"
