// What the Qt tests share: a platform whose dialogs a test answers, a guard against modal
// boxes that nobody expects, a settings folder of the test's own, and the calculator window.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/qt/QtPlatform.h"

class QColorDialog;
class QMessageBox;

namespace zivra::qttest {

// Runs before QApplication: offscreen unless told otherwise, and settings that can never
// be the user's own.
void prepareEnvironment();

// The settings of one test, in a fresh temporary folder (XDG_CONFIG_HOME and Qt's path for
// native per-user settings both point there).
class TempSettings {
 public:
  TempSettings();
  ~TempSettings();
  bool isValid() const { return dir_.isValid(); }
  QString folder() const { return dir_.path(); }
  QString file() const { return dir_.path() + QStringLiteral("/VELMO Zivra.conf"); }

 private:
  QTemporaryDir dir_;
};

// A Qt platform whose message boxes and colour dialog are answered by the test and never
// shown. Programs are recorded, not started.
class TestPlatform : public QtPlatform {
 public:
  TestPlatform() : QtPlatform("Zivra") {}

  struct Message {
    QString text;
    QString title;
    bool informationIcon = false;
    QWidget* owner = nullptr;
  };
  std::vector<Message> messages;
  // The colour the dialog opened on, for each time it was opened.
  std::vector<QColor> colourDialogStarts;
  // The user's answer to the colour dialog: a colour for OK, an invalid one for Cancel.
  QColor colourAnswer;
  std::vector<std::string> started;

  bool startProgram(std::string_view path) override;

 protected:
  int runDialog(QDialog& dialog) override;
};

// Fails a test, instead of letting it hang, when a modal window that the test did not expect
// opens: it records the window and closes it.
class ModalWatchdog : public QObject {
 public:
  ModalWatchdog();
  // A modal window with this object name is expected (the About box, say).
  void expect(const QString& objectName) { expected_ << objectName; }
  const QStringList& unexpected() const { return unexpected_; }

 private:
  void check();
  QTimer timer_;
  QStringList expected_;
  QStringList unexpected_;
};

// The calculator's main window, opened on a test platform.
struct Calculator {
  TestPlatform platform;
  frmZivra form{platform};

  // Opens the window and waits until it is shown; false when it did not show.
  bool open();
  QWidget* window() const { return platform.window("frmZivra"); }
  QWidget* client() const;
  QPushButton* key(int index) const;
  QLineEdit* display() const;
  QLineEdit* strip() const;
  // The widget that Qt hands the next key press to.
  QWidget* focused() const;
  // A key press through the window system's path: the native window first, as a real one.
  void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Chooses a menu item as the user does, its top-level menu opening first.
  void choose(const QString& objectName);
};

// The colour drawn at a point of a widget, as it appears on the screen.
QColor pixelAt(QWidget* widget, QPoint point);

}  // namespace zivra::qttest

// A test program's main(): the environment first, then the Qt test class.
#define ZIVRA_QT_TEST_MAIN(TestClass)               \
  int main(int argc, char* argv[]) {                \
    zivra::qttest::prepareEnvironment();            \
    QApplication app(argc, argv);                   \
    QApplication::setQuitOnLastWindowClosed(false); \
    TestClass test;                                 \
    return QTest::qExec(&test, argc, argv);         \
  }
