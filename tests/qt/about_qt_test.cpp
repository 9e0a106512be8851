// The About box as a real modal Qt dialog over the main window: its texts, its icon, how it
// closes, and the main window stepping off the screen and back meanwhile.
#include <QApplication>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "QtTestSupport.h"
#include "app/Version.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

namespace {
// The version line as the project's version makes it.
QString versionLine() {
  return QStringLiteral("Version ") +
         QString::fromUtf8(zivra::kVersionText.data(), zivra::kVersionText.size());
}
}  // namespace

class AboutQtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;
  std::unique_ptr<Calculator> calc_;

  Calculator& calc() { return *calc_; }

  // Opens About from the menu; `whileOpen` runs once the dialog is up, and must close it.
  // Returns false when the dialog never showed.
  bool withAbout(const std::function<void(QDialog*)>& whileOpen) {
    bool shown = false;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || dialog->objectName() != QLatin1String("frmOm")) return;
      shown = true;
      whileOpen(dialog);
    });
    calc().choose(QStringLiteral("menOmMiniraeknare"));
    return shown;
  }

 private Q_SLOTS:
  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
    watchdog_->expect(QStringLiteral("frmOm"));
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
    calc().platform.setMetric(zivra::kForm, zivra::Metric::Left, 1500);
    calc().platform.setMetric(zivra::kForm, zivra::Metric::Top, 900);
  }

  void cleanup() {
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    QVERIFY(!calc().platform.failure());
    calc_.reset();
    watchdog_.reset();
    settings_.reset();
  }

  void showsItsTextsAndOkClosesIt() {
    QString title, version, description, caption;
    QSize icon;
    // The dialog's widgets are gone once it closes: keep the focused one's name, not a pointer.
    QString focus;
    QRect mainWhileOpen;
    const bool shown = withAbout([&](QDialog* dialog) {
      caption = dialog->windowTitle();
      title = dialog->findChild<QLabel*>(QStringLiteral("lblTitle"))->text();
      version = dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
      description = dialog->findChild<QLabel*>(QStringLiteral("lblDescription"))->text();
      icon = dialog->findChild<QLabel*>(QStringLiteral("picIcon"))->pixmap().size();
      if (QWidget* focused = dialog->focusWidget()) focus = focused->objectName();
      mainWhileOpen = calc().window()->frameGeometry();
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
    QVERIFY(shown);
    QCOMPARE(caption, QStringLiteral("Om Zivra"));
    QCOMPARE(title, QStringLiteral("Zivra"));
    QCOMPARE(version, versionLine());
    QCOMPARE(description, QStringLiteral("Flytande miniräknare från Velmo."));
    QCOMPARE(icon, QSize(32, 32));
    QCOMPARE(focus, QStringLiteral("cmdOK"));
    // Meanwhile the main window stood wholly above and left of the screen, its frame too.
    QVERIFY(mainWhileOpen.right() < 0);
    QVERIFY(mainWhileOpen.bottom() < 0);
    QVERIFY(!calc().platform.isLoaded("frmOm"));
    QCOMPARE(calc().window()->pos(), QPoint(100, 60));
    QCOMPARE(calc().platform.metric(zivra::kForm, zivra::Metric::Left), 1500.0f);
    // The keyboard is the calculator's again.
    QTRY_COMPARE(QApplication::activeWindow(), calc().window());
    calc().type(Qt::Key_7);
    QCOMPARE(calc().display()->text(), QStringLiteral("7"));
  }

  // A screen reader names the dialog and its focused OK button, not the labels: the title and
  // version appear as a notification of the dialog's own as it opens.
  void titleAndVersionAreAnnouncedAsItOpens() {
    QString told;
    bool showing = false;
    const bool shown = withAbout([&](QDialog* dialog) {
      QWidget* announcer = nullptr;
      QTRY_VERIFY((announcer = dialog->findChild<QWidget*>(QStringLiteral("announcer"))) &&
                  announcer->isVisible());
      told = announcer->accessibleName();
      showing = announcer->isVisible();
      dialog->close();
    });
    QVERIFY(shown);
    QVERIFY(showing);
    QCOMPARE(told, QStringLiteral("Zivra, ") + versionLine());
  }

  void escapeClosesIt() {
    const bool shown =
        withAbout([](QDialog* dialog) { QTest::keyClick(dialog->windowHandle(), Qt::Key_Escape); });
    QVERIFY(shown);
    QVERIFY(!calc().platform.isLoaded("frmOm"));
    QCOMPARE(calc().window()->pos(), QPoint(100, 60));
  }

  void enterClosesIt() {
    const bool shown =
        withAbout([](QDialog* dialog) { QTest::keyClick(dialog->windowHandle(), Qt::Key_Return); });
    QVERIFY(shown);
    QVERIFY(!calc().platform.isLoaded("frmOm"));
  }

  void closeBoxClosesIt() {
    const bool shown = withAbout([](QDialog* dialog) { dialog->close(); });
    QVERIFY(shown);
    QVERIFY(!calc().platform.isLoaded("frmOm"));
  }

  void dialogIsAFixedOrdinaryWindowWithNoOwner() {
    Qt::WindowFlags flags;
    QWidget* owner = nullptr;
    QWindow* transientParent = nullptr;
    Qt::WindowModality modality = Qt::NonModal;
    bool fixed = false;
    QSize size;
    withAbout([&](QDialog* dialog) {
      flags = dialog->windowFlags();
      owner = dialog->parentWidget();
      transientParent =
          dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
      modality = dialog->windowModality();
      fixed = dialog->minimumSize() == dialog->maximumSize();
      size = dialog->size();
      dialog->close();
    });
    // An ordinary window, owned by no window and not on top: a program started from it can
    // come to the front. It is modal all the same.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(owner, nullptr);
    QCOMPARE(transientParent, nullptr);
    QCOMPARE(modality, Qt::ApplicationModal);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(fixed);
    QCOMPARE(size, QSize(5730 / 15, 3840 / 15));
  }

  // Asked to end while the About box is open, the program closes the box as by its close box,
  // puts the main window back and then closes it, which saves where it stands.
  void requestToEndClosesTheBoxFirst() {
    const bool shown = withAbout([&](QDialog*) { calc().platform.requestUnload(zivra::kForm); });
    QVERIFY(shown);
    QTRY_VERIFY(!calc().platform.isLoaded("frmZivra"));
    QVERIFY(!calc().platform.isLoaded("frmOm"));
    QVERIFY(!calc().platform.failure());
    QSettings stored(settings_->file(), QSettings::IniFormat);
    QCOMPARE(stored.value(QStringLiteral("Licenser/KLeft")).toString(), QStringLiteral("1500"));
    QCOMPARE(stored.value(QStringLiteral("Licenser/KTop")).toString(), QStringLiteral("900"));
  }

  void systemInformationMissingIsToldAboveTheDialog() {
    // A calculator whose search path is one empty folder finds no viewer, whatever this
    // machine has installed; the path is read once, as the window system starts.
    const QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray path = qgetenv("PATH");
    calc_.reset();
    qputenv("PATH", empty.path().toLocal8Bit());
    calc_ = std::make_unique<Calculator>();
    qputenv("PATH", path);
    QVERIFY(calc().open());

    QWidget* dialogSeen = nullptr;
    withAbout([&](QDialog* dialog) {
      dialogSeen = dialog;
      QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdSysInfo")),
                        Qt::LeftButton);
      dialog->close();
    });
    const auto& messages = calc().platform.messages;
    QVERIFY(calc().platform.started.empty());
    QCOMPARE(messages.size(), std::size_t{1});
    QCOMPARE(messages[0].text, QStringLiteral("System Information Is Unavailable At This Time"));
    QCOMPARE(messages[0].title, QStringLiteral("Zivra"));
    QVERIFY(!messages[0].informationIcon);
    QCOMPARE(messages[0].owner, dialogSeen);
  }

  void openingTwiceFillsTheSameTexts() {
    QStringList versions;
    for (int i = 0; i < 2; ++i) {
      withAbout([&](QDialog* dialog) {
        versions << dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
        dialog->close();
      });
    }
    QCOMPARE(versions, (QStringList{versionLine(), versionLine()}));
  }
};

ZIVRA_QT_TEST_MAIN(AboutQtTest)
#include "about_qt_test.moc"
