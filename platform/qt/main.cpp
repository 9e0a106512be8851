// The calculator program: the main window on the Qt backend.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/Version.h"
#include "app/frmZivra.h"
#include "platform/qt/DeferredIconStyle.h"
#include "platform/qt/ForcedEnd.h"
#include "platform/qt/ProcessStart.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Startup.h"
#include "platform/qt/SwedishQtTexts.h"
#include "platform/qt/Termination.h"

namespace {

bool isSet(const char* name) {
  const char* value = std::getenv(name);
  return value && *value;
}

// While Qt opens its connection to the display, a failure there is told in one line instead
// of the toolkit's own trace and abort.
void startupMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  static std::string first;
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  if (first.empty()) first = message.section(QLatin1Char('\n'), 0, 0).toStdString();
  if (type == QtFatalMsg) {
    std::fprintf(stderr, "zivra: cannot open the window: %s\n", first.c_str());
    std::_Exit(1);
  }
}

// The calculator from its window's opening to its closing, its settings saved then; every
// object of its own has ended when this returns.
int runCalculator() {
  zivra::SwedishQtTexts qtTexts;
  zivra::installSwedishQtTexts(qtTexts);

  zivra::QtPlatform platform{std::string(zivra::kAppTitle)};
  zivra::frmZivra form(platform);
  // Asked to end once its window is shown, the calculator closes as by its close box, and so
  // saves its settings; before that, a request ends the process at once.
  zivra::Termination termination(
      [&platform] { platform.requestUnload(zivra::Control{zivra::frmZivra::definition().name}); });
  // Ended by the toolkit with its display gone, the calculator saves what its window showed;
  // the exit status stays the toolkit's. The locale, which the save asks for the decimal
  // separator, is looked up once before.
  zivra::ForcedEndSave forcedEnd([&platform] { platform.decimalSeparator(); },
                                 [&form] { form.SaveAtForcedEnd(); });
  try {
    return platform.run(zivra::frmZivra::definition(), form);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "zivra: %s\n", e.what());
    return 1;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before anything opens a file or waits: what the process inherited may be missing or set
  // otherwise.
  zivra::openMissingStandardFiles();
  zivra::endAtOnceOnSignals();
  if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
    std::fputs("zivra: no display to open the window on (DISPLAY is not set)\n", stderr);
    return 1;
  }
  zivra::QtArguments args(argc, argv, [](const char* name) { return std::getenv(name); });
  // The menus stay in the window, whose layout counts their bar. Asked for a desktop's global
  // menu bar instead, each QMenuBar would first wait on the session bus, and a session bus
  // that is slow or stalled would hold the window back as long (without an answer, for good).
  QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
  qInstallMessageHandler(startupMessages);
  QApplication app(args.argc(), args.argv());
  qInstallMessageHandler(nullptr);
  zivra::useUtf8Characters();
  // Before any widget is made, so that the menu bar's overflow icon waits until it is shown.
  QApplication::setStyle(new zivra::DeferredIconStyle);
  QApplication::setApplicationName(QStringLiteral("zivra"));
  QApplication::setQuitOnLastWindowClosed(false);
  zivra::nameDesktopEntry();
  const int status = runCalculator();
  if (zivra::mustSkipToolkitTeardown()) {
    // Everything of the calculator's own has ended; only Qt's goodbye to the compositor is
    // left, which can hang for good there.
    std::fflush(nullptr);
    std::_Exit(status);
  }
  return status;
}
