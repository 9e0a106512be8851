/*
 * Lets window tests run unattended, with settings redirected and dialogs answered in code. The
 * environment must be prepared before QApplication exists, and a test's settings folder before its
 * calculator. Dialogs that reach runDialog are answered there without being shown, so the
 * watchdog's timer is for modal windows opened some other way. The calculator helpers look widgets
 * up by object name below the main window, so open() has to succeed first.
 */
#include "QtTestSupport.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QTest>
#include <QWindow>

namespace zivra::qttest {

void prepareEnvironment() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Until a test makes its own, the process's settings live in a folder that goes with it.
  static QTemporaryDir processSettings;
  qputenv("XDG_CONFIG_HOME", processSettings.path().toLocal8Bit());
}

TempSettings::TempSettings() {
  qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
  // Qt reads XDG_CONFIG_HOME once per process; this points its later settings here too.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path());
}

// The path moves away before dir_ is destroyed and deletes its folder, so settings opened between
// tests do not land there.
TempSettings::~TempSettings() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("/nonexistent/zivra-test-settings"));
}

bool TestPlatform::startProgram(std::string_view path) {
  started.emplace_back(path);
  return false;
}

int TestPlatform::runDialog(QDialog& dialog) {
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    messages.push_back({box->text(), box->windowTitle(), box->icon() == QMessageBox::Information,
                        box->parentWidget()});
    return QMessageBox::Ok;
  }
  if (auto* colours = qobject_cast<QColorDialog*>(&dialog)) {
    colourDialogStarts.push_back(colours->currentColor());
    // A default-constructed QColor is invalid, so a test that sets no answer gets Cancel.
    if (!colourAnswer.isValid()) return QDialog::Rejected;
    colours->setCurrentColor(colourAnswer);
    // accept() takes the current colour as the selected one, so the answer has to be set before
    // it.
    colours->accept();
    return QDialog::Accepted;
  }
  return QDialog::Rejected;
}

ModalWatchdog::ModalWatchdog() {
  // The timer also fires inside a modal window's own event loop, so the check runs while the test
  // is blocked there.
  QObject::connect(&timer_, &QTimer::timeout, this, [this] { check(); });
  timer_.start(50);
}

void ModalWatchdog::check() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || expected_.contains(modal->objectName())) return;
  unexpected_
      << QStringLiteral("%1 \"%2\"").arg(modal->metaObject()->className(), modal->windowTitle());
  if (auto* dialog = qobject_cast<QDialog*>(modal)) {
    dialog->reject();
  } else {
    modal->close();
  }
}

bool Calculator::open() {
  platform.open(frmZivra::definition(), form);
  QWidget* w = window();
  if (!w || !QTest::qWaitForWindowExposed(w)) return false;
  w->activateWindow();
  return QTest::qWaitForWindowActive(w);
}

QWidget* Calculator::client() const {
  return window()->findChild<QWidget*>(QStringLiteral("frmZivra:client"));
}

QPushButton* Calculator::key(int index) const {
  return window()->findChild<QPushButton*>(QStringLiteral("comSiffra(%1)").arg(index));
}

QLineEdit* Calculator::display() const {
  return window()->findChild<QLineEdit*>(QStringLiteral("txtZivra"));
}

QLineEdit* Calculator::strip() const {
  return window()->findChild<QLineEdit*>(QStringLiteral("txtResultat"));
}

QWidget* Calculator::focused() const {
  return window()->focusWidget();
}

void Calculator::type(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(window()->windowHandle(), key, modifiers);
}

void Calculator::choose(const QString& objectName) {
  auto* action = window()->findChild<QAction*>(objectName);
  if (!action) {
    QTest::qFail(qPrintable(QStringLiteral("no menu item ") + objectName), __FILE__, __LINE__);
    return;
  }
  // The top-level menu above the item opens first, as when the user walks the menu bar.
  QObject* parent = action->parent();
  // The climb ends with the outermost QMenu, because the menu bar is not a QMenu.
  QMenu* top = nullptr;
  while (auto* menu = qobject_cast<QMenu*>(parent)) {
    top = menu;
    parent = menu->parent();
  }
  // A disabled action ignores trigger(), so handlers that enable or disable items on opening must
  // run first.
  if (top) Q_EMIT top->aboutToShow();
  action->trigger();
}

// The grabbed image is in device pixels: at a ratio of 2, point (10, 5) is read at pixel (20, 10).
QColor pixelAt(QWidget* widget, QPoint point) {
  return QColor::fromRgb(widget->grab().toImage().pixel(point * widget->devicePixelRatioF()));
}

}  // namespace zivra::qttest
