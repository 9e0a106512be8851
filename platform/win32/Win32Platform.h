// The real window system on Windows: every form definition becomes a top-level window with
// child windows for its controls, and its menu tree a menu bar. The form model keeps every
// property as set; this backend draws it, rounded to pixels, and turns window messages into the
// model's calls.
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

#include "platform/Platform.h"
#include "platform/form/FormModel.h"
#include "platform/win32/ColourDialog.h"
#include "platform/win32/DialogTheme.h"
#include "platform/win32/Gdi.h"
#include "platform/win32/ScreenReader.h"
#include "platform/win32/ToolTips.h"
#include "platform/win32/resource.h"

namespace zivra {

class FormWindow;
class FrameWindow;

class Win32Platform : public FormModel {
 public:
  // The application title heads message boxes that are given none.
  explicit Win32Platform(std::string applicationTitle);
  // Screen readers' names go through this annotation service instead of oleacc's own (for
  // the tests); null: none.
  Win32Platform(std::string applicationTitle, IAccPropServices* annotations);
  ~Win32Platform() override;
  Win32Platform(const Win32Platform&) = delete;
  Win32Platform& operator=(const Win32Platform&) = delete;

  // Builds the form's window, runs its Load handler while the window is hidden, shows it and
  // runs the message loop until the form is unloaded. A failure that a handler let escape
  // ends the loop and is thrown from here.
  int run(const FormDef& form, FormEvents& events);

  // The window of a loaded form, nullptr when there is none.
  HWND window(std::string_view form) const;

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
  // The form model's hooks.
  void buildForm(OpenForm& form) override;
  void buildControl(OpenForm& form, Record& control, const ControlDef& def) override;
  void buildMenu(OpenForm& form, Record& item, const MenuDef& def) override;
  void formBuilt(OpenForm& form) override;
  void drawGeometry(const Record& r) override;
  void drawLook(const Record& r) override;
  void drawText(const Record& r) override;
  void drawEnabled(const Record& r) override;
  void drawChecked(const Record& r) override;
  void drawFont(const Record& r) override;
  void drawFocus(const Record& r) override;
  bool isFocused(const Record& r) const override { return hwndOf(r) && GetFocus() == hwndOf(r); }
  void closeForm(OpenForm& form) override;
  void retire(std::unique_ptr<OpenForm> form) override { closed_.push_back(std::move(form)); }
  void runModal(OpenForm& form) override;
  // No exception may cross the window system's own frames: it is kept for run() instead.
  void handle(const std::function<void()>& handler) override;

 private:
  friend class FormWindow;
  friend class FrameWindow;

  // What draws one record: its own window (or the form's), the font and brush it draws with,
  // its icons, and for a menu item its place in its menu.
  struct Part : NativePart {
    mutable POINT placed{};  // a form: where its frame was last put, in pixels
    HWND hwnd = nullptr;
    Font hfont;
    int fontHeight = 0;  // what hfont was made with: a font asked for again is kept
    std::wstring fontFace;
    Brush brush;           // the background, for the window system to paint with
    HICON icon = nullptr;  // shared resource icons, never destroyed
    HICON smallIcon = nullptr;
    HMENU menu = nullptr;  // a menu item that opens a submenu: that submenu
    HMENU parentMenu = nullptr;
    UINT menuPosition = 0;  // the item's place in parentMenu
  };
  // A form's windows: its own, its frames, its menu bar, and what the window procedures need.
  struct Window : NativePart {
    std::unique_ptr<FormWindow> window;
    std::vector<std::unique_ptr<FrameWindow>> frames;
    HMENU menuBar = nullptr;
    std::map<int, RecordId> controlIds;  // child window ids and menu command ids
    int nextControlId = 0;
    int nextCommandId = 0;
    std::map<RecordId, UINT> menuItems;  // items so far in each menu
    std::vector<HWND> disabledOwners;    // windows that a modal form disabled while it is shown
    HWND lastFocus = nullptr;
  };
  static Part* part(const Record& r) { return static_cast<Part*>(r.native.get()); }
  static Window* part(const OpenForm& f) { return static_cast<Window*>(f.native.get()); }
  static HWND hwndOf(const Record& r) { return part(r) ? part(r)->hwnd : nullptr; }

  OpenForm* formOf(HWND root);
  void showForm(OpenForm& form);
  void messageLoop(const std::string& form);
  bool preTranslate(MSG& msg);
  bool clickMnemonic(OpenForm& form, wchar_t letter);
  HWND ownerWindow() const;
  // The hidden window that owns modal forms. It keeps them out of the task bar without tying
  // them to another form: a modal form is an ordinary window, neither kept above the form
  // that opened it nor topmost with it, so a program started from it can come to the front.
  HWND hiddenOwner();

  // Drawing, from the window procedures.
  int pixels(double twips) const;
  COLORREF resolve(Colour colour) const;
  void drawFormGeometry(const Record& r) const;
  void refreshAll();
  const Record* controlById(const OpenForm& form, int id) const;
  void drawItem(const OpenForm& form, const DRAWITEMSTRUCT& item) const;
  void paintLines(const OpenForm& form, std::string_view container, HDC dc) const;
  HBRUSH backgroundBrush(const OpenForm& form, std::string_view control) const;

  // Events from the window procedures.
  // A right-click at this screen point: the copy menu of the display there; false when there
  // is none, so that the window system goes on as usual.
  bool onContextMenu(OpenForm& form, POINT screen);
  // The text box with a context menu under this screen point, inside the form's client area;
  // nullptr when there is none.
  const Record* copyTarget(const OpenForm& form, POINT screen) const;
  void onCommand(OpenForm& form, int id, int notification);
  // The mouse moves over the form: its keys' tooltips are set up on the first time.
  void onHover(OpenForm& form);
  // The mouse moves over the form itself: the tooltips' areas follow the layout.
  void onMouseOverForm(OpenForm& form);
  // A tooltip is about to show: a key's text from the form's handler, a display's whole text
  // while the display cannot show all of it.
  void onToolTipText(OpenForm& form, NMHDR& request);
  bool fitsIn(const Record& textBox) const;
  void onInitMenuPopup(OpenForm& form, HMENU menu);
  void onMovedBySystem(OpenForm& form);
  void onDpiChanged(OpenForm& form, int dpi, const RECT& suggested);

  // Windows of unloaded forms wait here until their window procedure has returned.
  std::vector<std::unique_ptr<OpenForm>> closed_;
  std::string appTitle_;
  int dpi_ = 96;
  std::array<COLORREF, 16> customColours_{};
  ColourDialog colourDialog_;
  DialogTheme dialogTheme_{IDR_DIALOG_MANIFEST};
  std::unique_ptr<Registry> registry_;
  int loopDepth_ = 0;
  std::exception_ptr failure_;
  // The values saved since the last commit, in the order saved; the commit writes them as
  // one change (Win32Services.cpp).
  struct PendingSetting {
    std::string app, section, key, value;
  };
  std::vector<PendingSetting> pendingSettings_;
  // The names and descriptions handed to screen readers for each control as it is created.
  std::unique_ptr<ScreenReaderNames> screenReader_;
  ToolTips toolTips_;
  bool comStarted_ = false;
  struct WindowCloser {
    void operator()(HWND w) const { DestroyWindow(w); }
  };
  std::unique_ptr<std::remove_pointer_t<HWND>, WindowCloser> hiddenOwner_;
};

}  // namespace zivra
