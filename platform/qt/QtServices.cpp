// The window system's services: message boxes, the beep, the colour dialog, screen metrics,
// the locale, the per-user settings and starting programs.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>

#include "platform/qt/Accessibility.h"
#include "platform/qt/DetachedProgram.h"
#include "platform/qt/Look.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/Units.h"

namespace zivra {
namespace {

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

std::string QtPlatform::clipboardText() {
  return QGuiApplication::clipboard()->text().toStdString();
}

void QtPlatform::announce(Control form, std::string_view text) {
  const OpenForm* f = this->form(form.name);
  if (!f || !part(*f) || !part(*f)->client) return;
  Announcer::of(part(*f)->client).say(qs(text));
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

std::vector<ScreenArea> QtPlatform::monitors() const {
  // In the pixels that Left and Top are turned into, at the primary screen's twips per pixel.
  const float t = twipsPerPixelY();
  std::vector<ScreenArea> areas;
  auto add = [&](const QScreen* screen) {
    const QRect g = screen->geometry();
    areas.push_back({.left = static_cast<float>(g.x()) * t,
                     .top = static_cast<float>(g.y()) * t,
                     .width = static_cast<float>(g.width()) * t,
                     .height = static_cast<float>(g.height()) * t});
  };
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (primary) add(primary);
  for (const QScreen* screen : QGuiApplication::screens()) {
    if (screen != primary) add(screen);
  }
  return areas;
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

SettingsFile& QtPlatform::settingsFile(std::string_view app) {
  auto it = settingsFiles_.find(std::string(app));
  if (it == settingsFiles_.end()) {
    // The application's own file, "<app>.conf" in the user's configuration folder, the
    // sections as "[section]" groups in it.
    it = settingsFiles_.emplace(std::string(app), SettingsFile(SettingsFile::pathFor(app))).first;
  }
  return it->second;
}

std::string QtPlatform::getSetting(std::string_view app, std::string_view section,
                                   std::string_view key, std::string_view fallback) {
  std::optional<std::string> value =
      settingsFile(app).value(std::string(section), std::string(key));
  return value ? *value : std::string(fallback);
}

void QtPlatform::saveSetting(std::string_view app, std::string_view section, std::string_view key,
                             std::string_view value) {
  settingsFile(app).setValue(std::string(section), std::string(key), std::string(value));
}

void QtPlatform::commitSettings() {
  // Each file is written whole, through a new file renamed over the old one: a save cut off
  // at any moment leaves the old file as it was.
  for (auto& [app, file] : settingsFiles_) file.save();
}

bool QtPlatform::startProgram(std::string_view path) {
  // The program itself, with no arguments: no shell, no splitting at blanks. Its path stays
  // the bytes found in PATH, which a conversion to text would change where they are not UTF-8.
  return startDetachedProgram(std::string(path));
}

bool QtPlatform::fileExists(std::string_view path) const {
  return regularFileExists(std::string(path));
}

}  // namespace zivra
