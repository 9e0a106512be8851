// Start-up on the desktop: which window system the program asks Qt for, the arguments that
// carry that choice, and Qt's standard buttons in Swedish. The desktop entry's name and whether
// the window system reports positions show only on a real display: wayland.sh checks the app
// id and the kept position natively, x11_window.sh the positions read back on X11.
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <map>

#include "QtTestSupport.h"
#include "platform/qt/Startup.h"
#include "platform/qt/SwedishQtTexts.h"

namespace {

using Env = std::map<std::string, std::string>;

// The returned lookup keeps a reference to env and hands out pointers into its strings, so the map
// must outlive the lookup and stay unchanged while a result is in use. A missing name gives null
// and a variable set to nothing gives a pointer to "", as getenv does; the platform choice is
// tested with both.
zivra::EnvLookup lookup(const Env& env) {
  return [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

}  // namespace

// The environment comes from a small map in each platform and argument test, not from the process,
// so the desktop that runs the tests does not affect their outcome.
class StartupTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Each row streams its values in the order of the columns added here. An empty "expected" means
  // that no platform is preferred and the choice is left to Qt.
  void choosesPlatform_data() {
    QTest::addColumn<QString>("qpa");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sessionType");
    QTest::addColumn<QString>("expected");
    // An unset variable is written as "-"; "" is a variable set to nothing.
    QTest::newRow("X11 session") << "-"
                                 << "-"
                                 << ":0"
                                 << "x11"
                                 << "";
    // With both displays at hand X11 wins: "xcb" is asked for although the session is a Wayland
    // one.
    QTest::newRow("Wayland with XWayland") << "-"
                                           << "wayland-0"
                                           << ":0"
                                           << "wayland"
                                           << "xcb";
    // WAYLAND_DISPLAY is enough to tell a Wayland session; XDG_SESSION_TYPE need not be set.
    QTest::newRow("Wayland socket alone, with XWayland") << "-"
                                                         << "wayland-0"
                                                         << ":1"
                                                         << "-"
                                                         << "xcb";
    // The other way round: the session type alone tells it, with no socket named.
    QTest::newRow("Wayland session type, default socket, XWayland") << "-"
                                                                    << "-"
                                                                    << ":0"
                                                                    << "wayland"
                                                                    << "xcb";
    QTest::newRow("Wayland without XWayland") << "-"
                                              << "wayland-0"
                                              << "-"
                                              << "wayland"
                                              << "wayland";
    // DISPLAY set to nothing counts as no X display, so the answer is "wayland" and not "xcb".
    QTest::newRow("Wayland without XWayland, no session type") << "-"
                                                               << "wayland-0"
                                                               << ""
                                                               << "-"
                                                               << "wayland";
    QTest::newRow("empty QT_QPA_PLATFORM is no choice") << ""
                                                        << "wayland-0"
                                                        << ":0"
                                                        << "wayland"
                                                        << "xcb";
    // The same session as in "Wayland with XWayland", which gives "xcb"; a filled QT_QPA_PLATFORM
    // alone turns the answer into "".
    QTest::newRow("the user chose Wayland") << "wayland"
                                            << "wayland-0"
                                            << ":0"
                                            << "wayland"
                                            << "";
    QTest::newRow("the user chose offscreen") << "offscreen"
                                              << "-"
                                              << "-"
                                              << "-"
                                              << "";
    QTest::newRow("no display at all") << "-"
                                       << "-"
                                       << "-"
                                       << "-"
                                       << "";
  }

  void choosesPlatform() {
    QFETCH(QString, qpa);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, display);
    QFETCH(QString, sessionType);
    QFETCH(QString, expected);
    Env env;
    const std::pair<const char*, QString> vars[] = {{"QT_QPA_PLATFORM", qpa},
                                                    {"WAYLAND_DISPLAY", waylandDisplay},
                                                    {"DISPLAY", display},
                                                    {"XDG_SESSION_TYPE", sessionType}};
    // A "-" is left out of the map, so the lookup answers null for it, while "" is stored and
    // comes back as an empty string. The row with an empty DISPLAY thus differs from the one where
    // it is unset.
    for (const auto& [name, value] : vars) {
      if (value != "-") env[name] = value.toStdString();
    }
    QCOMPARE(QString::fromStdString(zivra::preferredQtPlatform(lookup(env), {})), expected);
  }

  // This environment alone gives "xcb", so an empty answer can only come from the argument. Both
  // spellings, with one dash and with two, count.
  void aPlatformArgumentIsTheUsersChoice() {
    const Env env{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    QCOMPARE(zivra::preferredQtPlatform(lookup(env), {"-platform", "wayland"}), std::string());
    QCOMPARE(zivra::preferredQtPlatform(lookup(env), {"--platform", "wayland"}), std::string());
    // An option other than the platform one leaves the decision to the environment.
    QCOMPARE(zivra::preferredQtPlatform(lookup(env), {"-style", "fusion"}), std::string("xcb"));
  }

  void argumentsCarryTheChoiceAfterTheProgramName() {
    const Env env{{"WAYLAND_DISPLAY", "wayland-0"}, {"DISPLAY", ":0"}};
    // Writable arrays, since argv holds char* and a string literal does not convert to that.
    char program[] = "zivra";
    char style[] = "-style";
    char fusion[] = "fusion";
    char* argv[] = {program, style, fusion, nullptr};
    // The count of 3 leaves out the closing null, as main's argc does. The pair "-platform", "xcb"
    // makes it 5.
    zivra::QtArguments args(3, argv, lookup(env));
    QCOMPARE(args.argc(), 5);
    const QStringList got{args.argv()[0], args.argv()[1], args.argv()[2], args.argv()[3],
                          args.argv()[4]};
    // The pair goes in right behind the program name, ahead of the user's own arguments, which
    // keep their order.
    QCOMPARE(got, QStringList({"zivra", "-platform", "xcb", "-style", "fusion"}));
    // The list must still end in a null at argv[argc], here index 5, as C promises for main's
    // arguments.
    QCOMPARE(args.argv()[5], nullptr);
  }

  void argumentsStayAsGivenWithoutAChoice() {
    // An X display without any sign of Wayland gives no preference, so nothing is inserted and the
    // count stays 1.
    const Env env{{"DISPLAY", ":0"}};
    char program[] = "zivra";
    char* argv[] = {program, nullptr};
    zivra::QtArguments args(1, argv, lookup(env));
    QCOMPARE(args.argc(), 1);
    QCOMPARE(QString(args.argv()[0]), QString("zivra"));
    QCOMPARE(args.argv()[1], nullptr);
  }

  // Needs Debian's qt6-translations-l10n, which the package depends on and the tests install.
  void standardButtonsSpeakSwedish() {
    // Declared before the dialogs, so it is destroyed after them, and installed before they are
    // built, because their buttons take their texts as they are created.
    zivra::SwedishQtTexts translator;
    QVERIFY(zivra::installSwedishQtTexts(translator));
    QColorDialog colours;
    // A native dialog would not offer Qt's own child widgets, which the searches below depend on.
    colours.setOption(QColorDialog::DontUseNativeDialog);
    auto* buttons = colours.findChild<QDialogButtonBox*>();
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Avbryt"));
    // Every button of the dialog, the one that Qt's own catalogue lacks included.
    QStringList texts;
    // findChildren goes through the whole tree, so it finds the buttons in the button box and
    // those placed elsewhere in the dialog.
    for (const QPushButton* button : colours.findChildren<QPushButton*>()) {
      texts << button->text();
    }
    // The match is on the full text, with the "&" that marks the access letter. On failure the
    // message lists the texts found, parted by "|".
    QVERIFY2(texts.contains(QStringLiteral("&Hämta färg från skärmen")),
             qPrintable(texts.join('|')));
    QVERIFY2(texts.contains(QStringLiteral("&Lägg till i anpassade färger")),
             qPrintable(texts.join('|')));
    QVERIFY2(!texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join('|')));
    // The box is never shown; its standard buttons exist, with their texts, once it is
    // constructed.
    QMessageBox box(QMessageBox::NoIcon, "t", "x", QMessageBox::Ok | QMessageBox::Close);
    QCOMPARE(box.button(QMessageBox::Close)->text(), QStringLiteral("Stäng"));
    // The translator is a local object, so the application lets go of it before it goes out of
    // scope.
    QCoreApplication::removeTranslator(&translator);
  }
};

// As the Q_OBJECT class is defined in a .cpp file, its generated moc code has to be included here,
// after the class.
ZIVRA_QT_TEST_MAIN(StartupTest)
#include "startup_test.moc"
