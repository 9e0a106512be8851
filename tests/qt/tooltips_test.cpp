// Tooltips on the real Qt window, offscreen: a key's names the keyboard key that types it (with
// no X keymap to ask, the Swedish keys), and the strip's shows its whole text only when the
// strip cannot.
#include <QApplication>
#include <QHelpEvent>
#include <QTest>
#include <QToolTip>

#include "QtTestSupport.h"
#include "app/KeyTable.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

class ToolTipsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<Calculator> calc_;

  Calculator& calc() { return *calc_; }

  // The tooltip that a mouse resting at the point of the widget brings up; empty: none.
  static QString toolTipAt(QWidget* widget, QPoint at) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  QString stripToolTip() {
    QWidget* client = calc().client();
    return toolTipAt(client, calc().strip()->mapTo(client, calc().strip()->rect().center()));
  }

 private Q_SLOTS:
  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
  }

  void cleanup() {
    QToolTip::hideText();
    calc_.reset();
    settings_.reset();
  }

  void keysNameTheirKeyboardKeys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("hint");
    QTest::newRow("minus, enabled or not")
        << zivra::kKeySubtract << QStringLiteral("Tangent: - eller numeriska -");
    QTest::newRow("equals") << zivra::kKeyEquals << QStringLiteral("Tangent: Skift+0 eller Enter");
    QTest::newRow("digit") << 7 << QStringLiteral("Tangent: 7 eller numeriska 7");
  }

  void keysNameTheirKeyboardKeys() {
    QFETCH(int, key);
    QFETCH(QString, hint);
    QPushButton* button = calc().key(key);
    QCOMPARE(toolTipAt(button, button->rect().center()), hint);
  }

  void stripShowsItsWholeTextOnlyWhenItDoesNotFit() {
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));
    for (Qt::Key k : {Qt::Key_1, Qt::Key_Plus, Qt::Key_2}) calc().type(k);
    QCOMPARE(stripToolTip(), QString());
    for (Qt::Key k : {Qt::Key_3, Qt::Key_4, Qt::Key_5, Qt::Key_6, Qt::Key_7, Qt::Key_8, Qt::Key_9,
                      Qt::Key_0, Qt::Key_1, Qt::Key_Asterisk, Qt::Key_9, Qt::Key_8, Qt::Key_7,
                      Qt::Key_6, Qt::Key_5, Qt::Key_4, Qt::Key_3, Qt::Key_2, Qt::Key_1}) {
      calc().type(k, k == Qt::Key_Asterisk ? Qt::ShiftModifier : Qt::NoModifier);
    }
    calc().type(Qt::Key_0, Qt::ShiftModifier);
    const QString whole = calc().strip()->text();
    QVERIFY2(whole.endsWith(calc().display()->text()), qPrintable(whole));
    QCOMPARE(stripToolTip(), whole);
  }
};

ZIVRA_QT_TEST_MAIN(ToolTipsTest)
#include "tooltips_test.moc"
