// The window system's services: message boxes, the beep, the colour dialog, screen metrics,
// the locale, the per-user settings, the registry and starting programs.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStyle>

#include "platform/qt/Look.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Units.h"

namespace zivra {
namespace {

QString settingsKey(std::string_view section, std::string_view key) {
  return qs(section) + QLatin1Char('/') + qs(key);
}

// A box or dialog above an owner that stays on top must stay on top as well to be seen.
void keepAboveOwner(QWidget* dialog, const QWidget* owner) {
  if (owner && owner->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) {
    dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  }
}

}  // namespace

int QtPlatform::runDialog(QDialog& dialog) {
  return dialog.exec();
}

int QtPlatform::showDialog(QDialog& dialog) {
  dialogs_.emplace_back(&dialog);
  const int result = runDialog(dialog);
  std::erase_if(dialogs_, [&](const QPointer<QDialog>& d) { return !d || d == &dialog; });
  return result;
}

void QtPlatform::copyToClipboard(std::string_view text) {
  QGuiApplication::clipboard()->setText(qs(text));
}

void QtPlatform::beep() {
  QApplication::beep();
}

void QtPlatform::messageBox(std::string_view text, MessageStyle style, std::string_view title) {
  QWidget* owner = ownerWindow();
  const QMessageBox::Icon icon =
      style == MessageStyle::Information ? QMessageBox::Information : QMessageBox::NoIcon;
  QMessageBox box(icon, qs(title.empty() ? std::string_view(appTitle_) : title), qs(text),
                  QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  keepAboveOwner(&box, owner);
  showDialog(box);
}

// The whole screen, in the coordinates that positions are in: a panel at the left or the top
// takes part of the work area but does not move the origin of Left and Top.
float QtPlatform::screenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<float>(screen->geometry().width()) * twipsPerPixelY() : 0;
}

float QtPlatform::screenHeight() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? static_cast<float>(screen->geometry().height()) * twipsPerPixelY() : 0;
}

float QtPlatform::twipsPerPixelY() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
  return static_cast<float>(1440.0 / (dpi > 0 ? dpi : 96.0));
}

FrameMetrics QtPlatform::frameMetrics() const {
  // A menu bar's natural height in the application's font; every form's menu bar is given
  // exactly this height, so that the client area below it holds the layout.
  if (cyMenu_ == 0) {
    QMenuBar probe;
    probe.setNativeMenuBar(false);
    probe.addMenu(QStringLiteral("&Arkiv"));
    cyMenu_ = probe.sizeHint().height();
  }
  return {
      // The thin border of a window, one pixel as on Windows at any resolution.
      .border = 1,
      // The style's caption bar. The window manager draws the real one, outside the client
      // area, so this only has to agree with what the form's outer height is taken to hold.
      .caption = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight),
      .menuBar = cyMenu_,
  };
}

std::string QtPlatform::decimalSeparator() const {
  // Only the separator: digits are never grouped and the minus sign stays "-".
  return QLocale().decimalPoint().toStdString();
}

Colour QtPlatform::chooseColour(Colour start, ColourDialogFlags /*flags*/) {
  // Qt's dialog always offers custom colours and opens on the colour given, which is what
  // the calculator asks for (StartColour | FullOpen).
  QWidget* owner = ownerWindow();
  QColorDialog dialog(owner);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  dialog.setWindowTitle(QStringLiteral("Färg"));
  keepAboveOwner(&dialog, owner);
  dialog.setCurrentColor(resolveColour(start, QApplication::palette()));
  if (showDialog(dialog) != QDialog::Accepted) return start;
  return toColour(dialog.selectedColor());
}

QSettings& QtPlatform::settings(std::string_view app) {
  std::unique_ptr<QSettings>& s = settings_[std::string(app)];
  if (!s) {
    // The application's own file, "<app>.conf" in the user's configuration folder on Linux
    // (HKEY_CURRENT_USER\Software\<app> on Windows), the sections as groups in it.
    s = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, qs(app));
    s->setFallbacksEnabled(false);
    // Saved through a temporary file renamed over the old one: a save cut off halfway
    // leaves the old file whole.
    s->setAtomicSyncRequired(true);
  }
  return *s;
}

std::string QtPlatform::getSetting(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view fallback) {
  QSettings& s = settings(app);
  const QString k = settingsKey(section, key);
  if (!s.contains(k)) return std::string(fallback);
  const QVariant value = s.value(k);
  // An unquoted text with commas in the file reads as a list; it is still one text.
  if (value.metaType().id() == QMetaType::QStringList) {
    return value.toStringList().join(QLatin1Char(',')).toStdString();
  }
  return value.toString().toStdString();
}

void QtPlatform::saveSetting(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value) {
  QSettings& s = settings(app);
  s.setValue(settingsKey(section, key), qs(value));
}

void QtPlatform::commitSettings() {
  for (auto& [app, s] : settings_) {
    s->sync();
    if (s->status() == QSettings::FormatError) {
      // The file read at start was damaged; Qt keeps that status even after it has written
      // a good file, and would hide a failed write behind it. A fresh read tells.
      s.reset();
      settings(app);
    }
    if (s->status() != QSettings::NoError) {
      throw PlatformError(static_cast<int>(s->status()),
                          "the settings could not be saved to " + s->fileName().toStdString());
    }
  }
}

Registry& QtPlatform::registry() {
  return *registry_;
}

bool QtPlatform::startProgram(std::string_view path) {
  if (path.empty()) return false;
  // The program itself, with no arguments: no shell, no splitting at blanks.
  return QProcess::startDetached(qs(path), {});
}

bool QtPlatform::fileExists(std::string_view path) const {
  return !path.empty() && QFileInfo(qs(path)).isFile();
}

}  // namespace zivra
