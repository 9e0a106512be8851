// How the program meets the desktop before its window opens: the window system it runs on and
// the name that pairs its window with its launcher entry.
#pragma once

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

// Names the launcher entry that the running window belongs to (on Wayland, the window's app
// id), so that a desktop shows the window under the launcher's name and icon.
void nameDesktopEntry();

// Makes the C library's character set UTF-8 when the locale's is not, as in the POSIX locale
// of a bare container, and leaves the rest of the locale as it is. Qt hands Xlib every window
// title as UTF-8, and Xlib reads it in the C library's character set to write the title that
// window managers without _NET_WM_NAME show (WM_NAME): in the POSIX locale "Färg" became
// "FÃ¤rg". Called after QApplication, which sets the locale from the environment.
void useUtf8Characters();

// Whether the window system tells a program where its window is. Wayland does not: it reports
// every window at 0, 0, and that must not replace the position the calculator keeps.
bool windowSystemReportsPositions();

// Whether the program, its window closed and its settings saved, must end without letting Qt
// disconnect from the window system. On Wayland, Qt 6.4 can deadlock there: its thread that
// reads from the compositor waits for a read that the main thread prepared and never makes,
// while the main thread waits for that thread to end, and the process lives on for good.
bool mustSkipToolkitTeardown();

}  // namespace zivra
