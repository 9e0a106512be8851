// The desktop side of start-up: platform choice, desktop entry name and Qt's Swedish texts.
#include "platform/qt/Startup.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <algorithm>
#include <cstring>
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

QString SwedishQtTexts::translate(const char* context, const char* source,
                                  const char* disambiguation, int n) const {
  QString text = QTranslator::translate(context, source, disambiguation, n);
  if (text.isEmpty() && context && std::strcmp(context, "QPlatformTheme") == 0) {
    text = QTranslator::translate("QDialogButtonBox", source, disambiguation, n);
  }
  return text;
}

bool installSwedishQtTexts(SwedishQtTexts& translator) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // Newer Qt ships the base module's texts as qtbase_sv; Debian 12's qt6-translations-l10n
  // has them in the combined qt_sv.
  for (const char* name : {"qtbase_sv", "qt_sv"}) {
    if (translator.load(QLatin1String(name), folder)) {
      return QCoreApplication::installTranslator(&translator);
    }
  }
  return false;
}

void nameDesktopEntry() {
  QGuiApplication::setDesktopFileName(
      QString::fromUtf8(kAppId.data(), static_cast<qsizetype>(kAppId.size())));
}

bool windowSystemReportsPositions() {
  return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace zivra
