// How the program meets the desktop before its window opens: the window system it runs on,
// the name that pairs its window with its launcher entry, and Qt's own texts in Swedish.
#pragma once

#include <QTranslator>
#include <functional>
#include <string>
#include <vector>

namespace zivra {

// Looks an environment variable up: its value, or null when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

// The Qt platform the program asks for, or "" to leave the choice to Qt. Wayland lets no
// window stay above the others or place itself, so a Wayland session that also offers
// XWayland (DISPLAY) runs the calculator on X11; a Wayland session without it runs natively.
// A platform the user chose, by QT_QPA_PLATFORM or by -platform, always stands.
std::string preferredQtPlatform(const EnvLookup& env, const std::vector<std::string>& args);

// The program's arguments for QApplication, with "-platform NAME" added where
// preferredQtPlatform names one. Passed as an argument rather than set in the environment, so
// that the programs the calculator starts (System Information) choose for themselves.
class QtArguments {
 public:
  QtArguments(int argc, char** argv, const EnvLookup& env);
  int& argc() { return argc_; }
  char** argv() { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<char*> pointers_;
  int argc_ = 0;
};

// Qt's own Swedish translations. Qt 6 asks for the standard buttons' texts (OK, Avbryt, Stäng)
// under the context QPlatformTheme, which the Swedish catalogue of Debian 12 does not have yet;
// it has the same texts under QDialogButtonBox, where older Qt kept them, and those answer.
class SwedishQtTexts : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1) const override;
};

// Loads Qt's Swedish translations into `texts` and installs them, so that the colour dialog
// and the message boxes speak the calculator's language whatever the locale. False, and
// nothing installed, where the translations are not on the system.
bool installSwedishQtTexts(SwedishQtTexts& texts);

// Names the launcher entry that the running window belongs to (on Wayland, the window's app
// id), so that a desktop shows the window under the launcher's name and icon.
void nameDesktopEntry();

// Whether the window system tells a program where its window is. Wayland does not: it reports
// every window at 0, 0, and that must not replace the position the calculator keeps.
bool windowSystemReportsPositions();

}  // namespace zivra
