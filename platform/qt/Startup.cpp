// The desktop side of start-up: platform choice and desktop entry name.
#include "platform/qt/Startup.h"

#include <langinfo.h>
#include <QGuiApplication>

#include <algorithm>
#include <clocale>
#include <string_view>

#include "app/Version.h"

namespace zivra {
namespace {

bool isSet(const EnvLookup& env, const char* name) {
  const char* value = env(name);
  return value && *value;
}

bool named(const EnvLookup& env, const char* name, std::string_view expected) {
  const char* value = env(name);
  return value && expected == value;
}

// Whether Qt runs on a Wayland compositor: natively, not through XWayland.
bool onWayland() {
  return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

std::string preferredQtPlatform(const EnvLookup& env, const std::vector<std::string>& args) {
  const bool chosen = isSet(env, "QT_QPA_PLATFORM") ||
                      std::find(args.begin(), args.end(), "-platform") != args.end() ||
                      std::find(args.begin(), args.end(), "--platform") != args.end();
  if (chosen) return "";
  const bool waylandSession =
      isSet(env, "WAYLAND_DISPLAY") || named(env, "XDG_SESSION_TYPE", "wayland");
  if (!waylandSession) return "";
  if (isSet(env, "DISPLAY")) return "xcb";
  // Qt would try X11 first unless the session type says Wayland; there is no X server here.
  return isSet(env, "WAYLAND_DISPLAY") ? "wayland" : "";
}

QtArguments::QtArguments(int argc, char** argv, const EnvLookup& env) : args_(argv, argv + argc) {
  const std::string platform = preferredQtPlatform(
      env, std::vector<std::string>(args_.begin() + (argc > 0 ? 1 : 0), args_.end()));
  if (!platform.empty()) {
    args_.insert(args_.begin() + (argc > 0 ? 1 : 0), {"-platform", platform});
  }
  for (std::string& arg : args_) pointers_.push_back(arg.data());
  argc_ = static_cast<int>(args_.size());
  pointers_.push_back(nullptr);
}

void nameDesktopEntry() {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kAppId.data(), static_cast<qsizetype>(kAppId.size())));
}

void useUtf8Characters() {
  const std::string_view codeset = nl_langinfo(CODESET);
  if (codeset == "UTF-8" || codeset == "utf8") return;
  // Only the character set: numbers and messages keep the locale's own conventions.
  for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
    if (std::setlocale(LC_CTYPE, name)) return;
  }
}

bool windowSystemReportsPositions() {
  return !onWayland();
}

bool mustSkipToolkitTeardown() {
  return onWayland();
}

}  // namespace zivra
