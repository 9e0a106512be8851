// The real window system: Qt 6 Widgets. Each form definition becomes a window of widgets named
// as the definition names its controls ("name", or "name(index)" in a control array). Every
// property is kept exactly as set, twips in single precision included, and drawn rounded to
// pixels; a get returns what was set.
#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ControlState.h"
#include "platform/Platform.h"
#include "platform/qt/FocusHold.h"

class QAction;
class QDialog;
class QEventLoop;
class QKeyEvent;
class QMenu;
class QMenuBar;
class QSettings;
class QWidget;

namespace zivra {

class FormWatcher;

class QtPlatform : public Platform {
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

  bool isLoaded(std::string_view form) const { return forms_.contains(std::string(form)); }
  // The window of a loaded form, nullptr when there is none.
  QWidget* window(std::string_view form) const;
  // What a handler let escape while no run() was there to end: the first such failure.
  std::exception_ptr failure() const { return failure_; }
  // The widget's name for a control: "name", or "name(index)" in a control array.
  static QString objectName(Control c);

  // Platform.
  float metric(Control c, Metric m) const override;
  void setMetric(Control c, Metric m, float twips) override;
  Colour backColor(Control c) const override;
  void setBackColor(Control c, Colour colour) override;
  std::string text(Control c) const override;
  void setText(Control c, std::string_view text) override;
  bool enabled(Control c) const override;
  void setEnabled(Control c, bool on) override;
  bool checked(Control c) const override;
  void setChecked(Control c, bool on) override;
  double fontSize(Control c) const override;
  void setFontSize(Control c, double points) override;
  void setFocus(Control c) override;
  void copyIcon(Control from, Control to) override;
  void setTopmost(Control form) override;
  void unload(Control form) override;
  void showModal(const FormDef& form, FormEvents& events) override;
  void beep() override;
  void messageBox(std::string_view text, MessageStyle style, std::string_view title) override;
  float screenWidth() const override;
  float screenHeight() const override;
  float twipsPerPixelY() const override;
  FrameMetrics frameMetrics() const override;
  std::string decimalSeparator() const override;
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

 private:
  // One control, menu item or form: its properties as last set, and what draws them.
  struct Props : ControlState {
    enum class Role { Form, Control, Menu } role = Role::Control;
    std::string face;
    int lineWidth = 1;
    bool positioned = false;  // a form whose Left or Top has been set
    QIcon icon;
    QPointer<QWidget> widget;
    QPointer<QAction> action;  // a menu item
    QPointer<QMenu> menu;      // a menu item that opens a submenu
  };
  struct Form {
    const FormDef* def = nullptr;
    FormEvents* events = nullptr;
    std::unique_ptr<QWidget> ownedWindow;  // a top-level form; a modal one is its owner's
    QPointer<QWidget> window;
    QPointer<QWidget> client;  // the client area below the menu bar, holding the controls
    QPointer<QMenuBar> menuBar;
    QPointer<FormWatcher> watcher;
    bool modal = false;
    bool unloading = false;
  };
  using Id = std::pair<std::string, int>;
  static Id id(Control c) { return {std::string(c.name), c.index}; }

  const Props& get(Control c) const;
  Props& at(Control c);
  Form& create(const FormDef& def, FormEvents& events, QWidget* window, bool modal);
  void createControl(Form& form, const ControlDef& d);
  void createMenus(Form& form);
  void prepareToShow(Form& form);
  void destroy(const std::string& form);

  void applyGeometry(const Props& p) const;
  void applyFormGeometry(const Props& p) const;
  void applyLook(const Props& p) const;
  void applyFont(const Props& p) const;
  bool keyPress(const std::string& form, QKeyEvent* event);
  void movedBySystem(const std::string& form, QPoint framePos);
  int clientBorderX() const;
  int clientBorderY(const Form& form) const;
  // Runs an event handler; a failure that escapes it ends the event loop (run() throws it).
  template <typename F>
  void dispatch(F&& handler);
  QSettings& settings(std::string_view app);

  std::map<Id, Props> props_;
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::vector<std::string> order_;  // loaded forms, the first opened first
  std::string appTitle_;
  mutable int cyMenu_ = 0;
  std::map<std::string, std::unique_ptr<QSettings>> settings_;
  std::unique_ptr<Registry> registry_;
  QEventLoop* loop_ = nullptr;
  std::exception_ptr failure_;
  bool xkbKeycodes_ = false;
  FocusHold focusHold_;
};

}  // namespace zivra
