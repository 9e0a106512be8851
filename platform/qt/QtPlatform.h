// The real window system: Qt 6 Widgets. Each form definition becomes a window of widgets named
// as the definition names its controls ("name", or "name(index)" in a control array). The form
// model keeps every property as set; this backend draws it, rounded to pixels, and turns Qt's
// events into the model's calls.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/form/FormModel.h"
#include "platform/qt/SettingsFile.h"

class QAction;
class QDialog;
class QEventLoop;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QWidget;

namespace zivra {

class FormWatcher;

class QtPlatform : public FormModel {
 public:
  // The application title heads message boxes that are given none.
  explicit QtPlatform(std::string applicationTitle);
  ~QtPlatform() override;
  QtPlatform(const QtPlatform&) = delete;
  QtPlatform& operator=(const QtPlatform&) = delete;

  // Builds the form's window, runs its Load handler while the window is hidden, then shows
  // it. Returns at once; the window lives until it is unloaded.
  void open(const FormDef& form, FormEvents& events);
  // Opens the form and runs the event loop until it is unloaded. A failure that a handler
  // let escape ends the loop and is thrown from here.
  int run(const FormDef& form, FormEvents& events);

  // The window of a loaded form, nullptr when there is none.
  QWidget* window(std::string_view form) const;
  // Unloads the form as its close box would, for a request from outside the window (the
  // process asked to end). Whatever a running handler waits for is ended as cancelled first
  // (a message box, the colour dialog, a modal form), and the form goes once no handler runs
  // any more, so that it is saved as the handlers leave it. Asked again while its own Unload
  // handler shows a message box, it ends that box. The form's name must outlive the request,
  // as a form definition's does.
  void requestUnload(Control form);
  // What a handler let escape while no run() was there to end: the first such failure.
  std::exception_ptr failure() const { return failure_; }
  // The widget's name for a control: "name", or "name(index)" in a control array.
  static QString objectName(Control c);

  // Platform.
  void copyIcon(Control from, Control to) override;
  void setTopmost(Control form) override;
  void beep() override;
  void messageBox(std::string_view text, MessageStyle style, std::string_view title) override;
  float screenWidth() const override;
  float screenHeight() const override;
  float twipsPerPixelY() const override;
  std::vector<ScreenArea> monitors() const override;
  FrameMetrics frameMetrics() const override;
  std::string decimalSeparator() const override;
  void copyToClipboard(std::string_view text) override;
  std::string clipboardText() override;
  void announce(Control form, std::string_view text) override;
  std::string keyLabel(unsigned scanCode) const override;
  Colour chooseColour(Colour start, ColourDialogFlags flags) override;
  std::string getSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
  void commitSettings() override;
  Registry& registry() override;
  bool startProgram(std::string_view path) override;
  bool fileExists(std::string_view path) const override;

 protected:
  // The window that owns message boxes and the colour dialog: the modal form on top, else
  // the first form opened.
  QWidget* ownerWindow() const;
  // Shows a message box or the colour dialog and waits for the user; returns its result.
  // The one place where the user answers them, so that a test can answer instead.
  virtual int runDialog(QDialog& dialog);

  // The form model's hooks.
  void buildForm(OpenForm& form) override;
  void buildControl(OpenForm& form, Record& control, const ControlDef& def) override;
  void buildMenu(OpenForm& form, Record& item, const MenuDef& def) override;
  void formBuilt(OpenForm& form) override;
  void drawGeometry(const Record& r) override;
  void drawLook(const Record& r) override;
  // The theme changed: every record of the form is drawn again in the new palette's colours.
  void redrawLooks(const std::string& form);
  void drawText(const Record& r) override;
  void drawEnabled(const Record& r) override;
  void drawChecked(const Record& r) override;
  void drawFont(const Record& r) override;
  void drawFocus(const Record& r) override;
  bool isFocused(const Record& r) const override;
  void closeForm(OpenForm& form) override;
  void runModal(OpenForm& form) override;
  void modalEnded(const FormDef& def) override;
  void handle(const std::function<void()>& handler) override;

 private:
  // What draws one record: a control's widget, a menu item's action (and submenu), a form's
  // window; and the icon that a form or picture shows.
  struct Part : NativePart {
    QIcon icon;
    QPointer<QWidget> widget;
    QPointer<QAction> action;
    QPointer<QMenu> menu;
  };
  // A form's window, its client area below the menu bar (holding the controls), the menu bar
  // and the watcher of its events.
  struct Window : NativePart {
    QPointer<QWidget> window;
    QPointer<QWidget> client;
    QPointer<QMenuBar> menuBar;
    QPointer<FormWatcher> watcher;
    QPointer<QWidget> opener;  // a modal form's: the window that was active when it opened
    // Where the program last put the frame's top left corner, and the Left and Top it put it
    // there for.
    struct Placement {
      QPoint frame;
      float left = 0;
      float top = 0;
    };
    mutable std::optional<Placement> placed;
  };
  static Part* part(const Record& r) { return static_cast<Part*>(r.native.get()); }
  static Window* part(const OpenForm& f) { return static_cast<Window*>(f.native.get()); }
  QWidget* widget(const Record& r) const;
  // runDialog, with the dialog known as open while it runs.
  int showDialog(QDialog& dialog);

  void prepareToShow(OpenForm& form);
  void drawFormGeometry(const Record& r) const;
  // Where the frame's top left corner goes for the form's Left and Top, its real frame known.
  QPoint framePosition(const Record& r, const Window& w) const;
  bool keyPress(const std::string& form, QKeyEvent* event);
  void movedBySystem(const std::string& form, QPoint framePos);
  int clientBorderX() const;
  int clientBorderY() const;
  SettingsFile& settingsFile(std::string_view app);

  std::string appTitle_;
  mutable int cyMenu_ = 0;
  std::map<std::string, SettingsFile> settingsFiles_;
  std::unique_ptr<Registry> registry_;
  QEventLoop* loop_ = nullptr;
  std::exception_ptr failure_;
  bool xkbKeycodes_ = false;
  // Event handlers now on the stack: more than none while a dialog or modal form waits.
  int handlersRunning_ = 0;
  // The message box or colour dialog being shown, so that a form that closes meanwhile can
  // end it.
  std::vector<QPointer<QDialog>> dialogs_;
  // Windows of closed forms. A window goes only once no event handler or dialog of it can be
  // running: a modal form's when its showModal returns, the others when run() returns.
  std::vector<std::pair<std::string, QPointer<QWidget>>> closed_;
};

}  // namespace zivra
