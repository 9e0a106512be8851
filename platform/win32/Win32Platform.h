// The real window system on Windows: every form definition becomes a top-level window with
// child windows for its controls, and its menu tree a menu bar. Every property is kept exactly
// as set, twips in single precision included, and drawn rounded to pixels; a get returns what
// was set.
#pragma once

#include <windows.h>

#include <array>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/ControlState.h"
#include "platform/Platform.h"
#include "platform/win32/Gdi.h"

namespace zivra {

class FormWindow;
class FrameWindow;

class Win32Platform : public Platform {
 public:
  // The application title heads message boxes that are given none.
  explicit Win32Platform(std::string applicationTitle);
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // Builds the form's window, runs its Load handler while the window is hidden, shows it and
  // runs the message loop until the form is unloaded. A failure that a handler let escape
  // ends the loop and is thrown from here.
  int run(const FormDef& form, FormEvents& events);

  bool isLoaded(std::string_view form) const { return forms_.contains(std::string(form)); }
  // The window of a loaded form, nullptr when there is none.
  HWND window(std::string_view form) const;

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

 private:
  friend class FormWindow;
  friend class FrameWindow;

  // One control, menu item or form: its properties as last set, and what draws them.
  struct Props : ControlState {
    enum class Role { Form, Control, Menu } role = Role::Control;
    std::string container;  // a control's frame; empty: the form's client area
    bool visible = true;
    std::string face;
    TextAlign align = TextAlign::Left;
    int lineWidth = 1;
    bool defaultButton = false;
    bool cancelButton = false;
    bool positioned = false;  // a form whose Left or Top has been set
    mutable POINT placed{};   // a form: where its frame was last put, in pixels
    HWND hwnd = nullptr;      // the control's own window, or the form's
    Font hfont;
    Brush brush;           // the background, for the window system to paint with
    HICON icon = nullptr;  // shared resource icons, never destroyed
    HICON smallIcon = nullptr;
    HMENU menu = nullptr;  // a menu item that opens a submenu: that submenu
    HMENU parentMenu = nullptr;
    UINT menuPosition = 0;  // the item's place in parentMenu
  };
  using Id = std::pair<std::string, int>;
  static Id id(Control c) { return {std::string(c.name), c.index}; }

  struct Form {
    const FormDef* def = nullptr;
    FormEvents* events = nullptr;
    std::unique_ptr<FormWindow> window;
    std::vector<std::unique_ptr<FrameWindow>> frames;
    HMENU menuBar = nullptr;
    std::map<int, Id> controlIds;      // child window ids and menu command ids
    std::vector<HWND> disabledOwners;  // windows that a modal form disabled while it is shown
    HWND lastFocus = nullptr;
    bool modal = false;
    bool unloading = false;
  };

  const Props& get(Control c) const;
  Props& at(Control c);
  Form* formOf(HWND root);
  Form& create(const FormDef& def, FormEvents& events, bool modal);
  void createControl(Form& form, const ControlDef& d, int id);
  void createMenus(Form& form);
  void showForm(Form& form);
  void destroy(const std::string& form);
  void messageLoop(const std::string& form);
  bool preTranslate(MSG& msg);
  void clickForEnter(Form& form);
  bool clickButton(Form& form, Id button);
  bool clickMnemonic(Form& form, wchar_t letter);
  HWND ownerWindow() const;
  // The hidden window that owns modal forms. It keeps them out of the task bar without tying
  // them to another form: a modal form is an ordinary window, neither kept above the form
  // that opened it nor topmost with it, so a program started from it can come to the front.
  HWND hiddenOwner();

  // Drawing, from the window procedures.
  int pixels(double twips) const;
  COLORREF resolve(Colour colour) const;
  void applyGeometry(const Props& p) const;
  void applyFormGeometry(const Props& p) const;
  void applyLook(Props& p) const;
  void applyFont(Props& p) const;
  void refreshAll();
  const Props* controlById(const Form& form, int id) const;
  void drawItem(const Form& form, const DRAWITEMSTRUCT& item) const;
  void paintLines(const Form& form, std::string_view container, HDC dc) const;
  HBRUSH backgroundBrush(const Form& form, std::string_view control) const;

  // Events from the window procedures.
  void onCommand(Form& form, int id, int notification);
  void onInitMenuPopup(Form& form, HMENU menu);
  void onMovedBySystem(Form& form);
  void onDpiChanged(Form& form, int dpi, const RECT& suggested);
  // Runs an event handler; a failure that escapes it ends the message loops (run() throws).
  template <typename F>
  void dispatch(F&& handler) {
    // No exception may cross the window system's own frames: it is kept for run() instead.
    try {
      handler();
    } catch (...) {
      if (!failure_) failure_ = std::current_exception();
    }
  }

  std::map<Id, Props> props_;
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::vector<std::string> order_;  // loaded forms, the first opened first
  // Windows of unloaded forms wait here until their window procedure has returned.
  std::vector<std::unique_ptr<Form>> closed_;
  std::string appTitle_;
  int dpi_ = 96;
  std::array<COLORREF, 16> customColours_{};
  std::unique_ptr<Registry> registry_;
  int loopDepth_ = 0;
  std::exception_ptr failure_;
  bool saveFailed_ = false;
  struct WindowCloser {
    void operator()(HWND w) const { DestroyWindow(w); }
  };
  std::unique_ptr<std::remove_pointer_t<HWND>, WindowCloser> hiddenOwner_;
};

}  // namespace zivra
