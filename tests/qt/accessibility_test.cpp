// What a screen reader learns from the real Qt window, through QAccessible: the Swedish names
// of keys and displays, their roles and states, one focus event per key press, a text event on
// the named display for each new display text, "Error" included, and a notification of it
// that appears after the key press's focus move.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <map>

#include "QtTestSupport.h"
#include "app/KeyTable.h"
#include "platform/common/Contrast.h"
#include "platform/qt/Look.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

namespace {

struct Seen {
  QAccessible::Event type;
  QString object;    // the object name of the widget it is about
  QString name;      // its accessible name
  QString inserted;  // text events: the new text
  QAccessible::Role role = QAccessible::NoRole;
};

// QAccessible takes a plain function: the events go to the one test running.
std::vector<Seen>* g_seen = nullptr;

void record(QAccessibleEvent* event) {
  if (!g_seen || !event->object()) return;
  Seen s{event->type(), event->object()->objectName(), {}, {}};
  if (QAccessibleInterface* iface = event->accessibleInterface()) {
    s.name = iface->text(QAccessible::Name);
    s.role = iface->role();
  }
  if (event->type() == QAccessible::TextUpdated) {
    s.inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
  } else if (event->type() == QAccessible::TextInserted) {
    s.inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
  }
  g_seen->push_back(s);
}

}  // namespace

class AccessibilityTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;
  std::unique_ptr<Calculator> calc_;
  std::vector<Seen> seen_;
  QAccessible::UpdateHandler previous_ = nullptr;

  Calculator& calc() { return *calc_; }

  static QAccessibleInterface* of(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
  }

  std::vector<Seen> focusMoves() const {
    std::vector<Seen> out;
    for (const Seen& s : seen_) {
      if (s.type == QAccessible::Focus) out.push_back(s);
    }
    return out;
  }

  // Text events on the main display that brought this text.
  bool displayAnnounced(const QString& text) const {
    return std::ranges::any_of(seen_, [&](const Seen& s) {
      return (s.type == QAccessible::TextUpdated || s.type == QAccessible::TextInserted) &&
             s.object == QLatin1String("txtZivra") && s.name == QLatin1String("Resultat") &&
             s.inserted == text;
    });
  }

 private Q_SLOTS:
  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
    watchdog_->expect(QStringLiteral("frmOm"));
    seen_.clear();
    g_seen = &seen_;
    previous_ = QAccessible::installUpdateHandler(&record);
    QAccessible::setActive(true);
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
  }

  void cleanup() {
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    QVERIFY(!calc().platform.failure());
    calc_.reset();
    QAccessible::installUpdateHandler(previous_);
    g_seen = nullptr;
    watchdog_.reset();
    settings_.reset();
  }

  void keysAreNamedInSwedish() {
    const std::pair<int, const char*> names[] = {
        {0, "0"},
        {7, "7"},
        {zivra::kKeyComma, "decimalkomma"},
        {zivra::kKeyAdd, "plus"},
        {zivra::kKeySubtract, "minus"},
        {zivra::kKeyMultiply, "gånger"},
        {zivra::kKeyDivide, "delat med"},
        {zivra::kKeyEquals, "lika med"},
        {zivra::kKeyClear, "rensa"},
        {zivra::kKeyBackspace, "radera sista tecknet"},
    };
    for (const auto& [index, name] : names) {
      QAccessibleInterface* key = of(calc().key(index));
      QVERIFY(key);
      QCOMPARE(key->role(), QAccessible::Button);
      QCOMPARE(key->text(QAccessible::Name), QString::fromUtf8(name));
    }
    QVERIFY(!of(calc().key(zivra::kKeyClear))->text(QAccessible::Description).isEmpty());
  }

  void displaysAreNamedReadOnlyText() {
    calc().type(Qt::Key_4);
    const std::pair<QLineEdit*, const char*> displays[] = {{calc().display(), "Resultat"},
                                                           {calc().strip(), "Pågående beräkning"}};
    for (const auto& [box, name] : displays) {
      QAccessibleInterface* iface = of(box);
      QVERIFY(iface);
      QCOMPARE(iface->text(QAccessible::Name), QString::fromUtf8(name));
      QCOMPARE(iface->role(), QAccessible::EditableText);
      QVERIFY(iface->state().readOnly);
      QVERIFY(!iface->state().editable);
      QVERIFY(!iface->state().focusable);
      QVERIFY(!iface->editableTextInterface());
      QAccessibleTextInterface* text = iface->textInterface();
      QVERIFY(text);
      QCOMPARE(text->text(0, -1), QStringLiteral("4"));
      QCOMPARE(text->characterCount(), 1);
    }
    QCOMPARE(of(calc().display())->text(QAccessible::Value), QStringLiteral("4"));
  }

  // A screen reader's review of the screen finds each character of a display where it is
  // drawn: every character's place holds ink, and no ink lies outside them. (The strip's font
  // is taller than its box, so it draws its own text.)
  void charactersStandWhereTheyAreDrawn() {
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3}) calc().type(k);
    calc().type(Qt::Key_0, Qt::ShiftModifier);
    for (QLineEdit* box : {calc().display(), calc().strip()}) {
      QAccessibleTextInterface* text = of(box)->textInterface();
      QVERIFY(text);
      const QString shown = box->text();
      QVERIFY(shown.size() >= 2);
      std::vector<QRect> places;
      for (int i = 0; i < int(shown.size()); ++i) {
        const QRect global = text->characterRect(i);
        QVERIFY2(!global.isEmpty(), qPrintable(box->objectName()));
        const QRect local(box->mapFromGlobal(global.topLeft()), global.size());
        QVERIFY(box->rect().contains(local));
        if (!places.empty()) QVERIFY(local.left() >= places.back().right());
        QCOMPARE(text->offsetAtPoint(global.center()), i);
        places.push_back(local);
      }
      QVERIFY(text->characterRect(int(shown.size())).isEmpty());
      QCOMPARE(text->offsetAtPoint(box->mapToGlobal(QPoint(-5, -5))), -1);

      // Ink: what stands out from the box's commonest colour, inside its border.
      const QImage image = box->grab().toImage();
      const QRect inside = image.rect().adjusted(3, 3, -3, -3);
      std::map<QRgb, int> counts;
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[image.pixel(x, y)];
      }
      const QRgb back =
          std::ranges::max_element(counts, {}, &std::pair<const QRgb, int>::second)->first;
      std::vector<int> inkPerPlace(places.size(), 0);
      const QRect all = places.front().united(places.back()).adjusted(-2, -2, 2, 2);
      for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
          const zivra::Colour ink = zivra::toColour(QColor::fromRgb(image.pixel(x, y)));
          if (zivra::contrastRatio(ink, zivra::toColour(QColor::fromRgb(back))) < 2) continue;
          QVERIFY2(all.contains(x, y),
                   qPrintable(QStringLiteral("%1: ink at %2,%3 outside the characters' places")
                                  .arg(box->objectName())
                                  .arg(x)
                                  .arg(y)));
          for (std::size_t i = 0; i < places.size(); ++i) {
            if (places[i].contains(x, y)) ++inkPerPlace[i];
          }
        }
      }
      for (std::size_t i = 0; i < places.size(); ++i) {
        QVERIFY2(
            inkPerPlace[i] > 0,
            qPrintable(QStringLiteral("%1: no ink at character %2").arg(box->objectName()).arg(i)));
      }
    }
  }

  void mainWindowIsAFrame() {
    QAccessibleInterface* window = of(calc().window());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Zivra"));
    // Nothing inside it claims to be a window of its own: Qt's role for a plain QFrame,
    // Border, is a frame over AT-SPI too, and screen readers take a frame for a window.
    int panels = 0;
    for (QWidget* w : calc().window()->findChildren<QWidget*>()) {
      QAccessibleInterface* inner = of(w);
      if (!inner) continue;
      QVERIFY2(inner->role() != QAccessible::Window && inner->role() != QAccessible::Border,
               qPrintable(w->objectName()));
      if (inner->role() == QAccessible::Pane) ++panels;
    }
    // The frames around the display and around the strip.
    QVERIFY(panels >= 2);
  }

  void aboutBoxIsADialogWithSeparators() {
    QAccessible::Role role = QAccessible::NoRole;
    int separators = 0;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      role = of(dialog)->role();
      for (QWidget* w : dialog->findChildren<QWidget*>()) {
        if (w->objectName().startsWith(QLatin1String("Line1")) &&
            of(w)->role() == QAccessible::Separator) {
          ++separators;
        }
      }
      dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    calc().choose(QStringLiteral("menOmMiniraeknare"));
    QCOMPARE(role, QAccessible::Dialog);
    QCOMPARE(separators, 2);
  }

  void focusMovesOncePerKeyPress_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("focused");
    QTest::addColumn<int>("focusEvents");
    // An operator and "=" disable the "=" that holds the focus; the focus goes straight to "0".
    QTest::newRow("operator after digits")
        << QList<int>{Qt::Key_1, Qt::Key_2} << int(Qt::Key_Plus) << 0 << 1;
    QTest::newRow("= after an operand")
        << QList<int>{Qt::Key_1, Qt::Key_Plus, Qt::Key_3} << int(Qt::Key_Equal) << 0 << 1;
    QTest::newRow("= that fails") << QList<int>{Qt::Key_1, Qt::Key_Slash, Qt::Key_0}
                                  << int(Qt::Key_Equal) << 0 << 1;
    QTest::newRow("first digit") << QList<int>{} << int(Qt::Key_5) << zivra::kKeyEquals << 1;
    // The focus is already where the rules put it: no event at all.
    QTest::newRow("second digit") << QList<int>{Qt::Key_5} << int(Qt::Key_6) << zivra::kKeyEquals
                                  << 0;
    QTest::newRow("backspace to empty")
        << QList<int>{Qt::Key_5} << int(Qt::Key_Backspace) << 0 << 1;
  }

  void focusMovesOncePerKeyPress() {
    QFETCH(QList<int>, before);
    QFETCH(int, key);
    QFETCH(int, focused);
    QFETCH(int, focusEvents);
    for (int k : before) {
      const bool shifted = k == Qt::Key_Slash;
      calc().type(Qt::Key(k), shifted ? Qt::ShiftModifier : Qt::NoModifier);
    }
    int changes = 0;
    QObject counting;  // the count ends with this test
    QObject::connect(qApp, &QApplication::focusChanged, &counting, [&] { ++changes; });
    seen_.clear();
    calc().type(Qt::Key(key), key == Qt::Key_Equal ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(calc().focused(), calc().key(focused));
    QCOMPARE(changes, focusEvents);
    const std::vector<Seen> events = focusMoves();
    QCOMPARE(int(events.size()), focusEvents);
    if (focusEvents) QCOMPARE(events[0].object, calc().key(focused)->objectName());
    // The keys themselves still end up disabled as the rules say.
    QCOMPARE(calc().key(zivra::kKeyEquals)->isEnabled(),
             calc().platform.enabled(zivra::key(zivra::kKeyEquals)));
  }

  void newDisplayTextsAreAnnounced() {
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3}) calc().type(k);
    calc().type(Qt::Key_0, Qt::ShiftModifier);
    QCOMPARE(calc().display()->text(), QStringLiteral("15"));
    QVERIFY(displayAnnounced(QStringLiteral("15")));
    seen_.clear();
    for (Qt::Key k : {Qt::Key_Delete, Qt::Key_1, Qt::Key_Slash, Qt::Key_0}) {
      calc().type(k, k == Qt::Key_Slash ? Qt::ShiftModifier : Qt::NoModifier);
    }
    calc().type(Qt::Key_Return);
    QCOMPARE(calc().display()->text(), QStringLiteral("Error"));
    QVERIFY(displayAnnounced(QStringLiteral("Error")));
  }

  // What Orca speaks unasked: a notification that appears, after the focus move, which would
  // otherwise cut it off; one per key press: the entry, the operator's name, the calculation with
  // its result, the reason for an error, "rensat"; none for an entry backspaced to nothing.
  void keysAreAnnouncedAfterTheFocusMove_data() {
    QTest::addColumn<QList<int>>("before");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("announced");
    QTest::newRow("first digit") << QList<int>{} << int(Qt::Key_5) << int(Qt::NoModifier)
                                 << QStringLiteral("5");
    QTest::newRow("second digit") << QList<int>{Qt::Key_5} << int(Qt::Key_6) << int(Qt::NoModifier)
                                  << QStringLiteral("56");
    QTest::newRow("result") << QList<int>{Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3}
                            << int(Qt::Key_0) << int(Qt::ShiftModifier)
                            << QStringLiteral("12+3=15");
    QTest::newRow("error") << QList<int>{Qt::Key_1, Qt::Key_Slash, Qt::Key_0} << int(Qt::Key_Return)
                           << int(Qt::NoModifier) << QStringLiteral("Felaktig beräkning");
    QTest::newRow("operator") << QList<int>{Qt::Key_1, Qt::Key_2} << int(Qt::Key_Plus)
                              << int(Qt::NoModifier) << QStringLiteral("plus");
    QTest::newRow("clear") << QList<int>{Qt::Key_1, Qt::Key_2} << int(Qt::Key_Delete)
                           << int(Qt::NoModifier) << QStringLiteral("rensat");
    QTest::newRow("backspace to nothing")
        << QList<int>{Qt::Key_7} << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QString();
  }

  void keysAreAnnouncedAfterTheFocusMove() {
    QFETCH(QList<int>, before);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, announced);
    for (int k : before) {
      calc().type(Qt::Key(k), k == Qt::Key_Slash ? Qt::ShiftModifier : Qt::NoModifier);
    }
    QCoreApplication::processEvents();
    seen_.clear();
    calc().type(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCoreApplication::processEvents();
    std::vector<std::size_t> shown;
    std::size_t lastFocus = 0;
    for (std::size_t i = 0; i < seen_.size(); ++i) {
      if (seen_[i].type == QAccessible::ObjectShow && seen_[i].role == QAccessible::Notification) {
        shown.push_back(i);
      }
      if (seen_[i].type == QAccessible::Focus) lastFocus = i + 1;
    }
    if (announced.isEmpty()) {
      QVERIFY(shown.empty());
      return;
    }
    QCOMPARE(int(shown.size()), 1);
    QCOMPARE(seen_[shown[0]].name, announced);
    QVERIFY2(shown[0] >= lastFocus, "the notification came before the focus move");
  }
};

ZIVRA_QT_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
