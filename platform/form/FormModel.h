// The forms as every backend runs them: the records of a form's controls and menu items made
// from its definition, the stack of open forms, loading, modal showing and unloading, the tab
// order and the first focus, default and cancel buttons, what Enter, Space and Esc do, and which
// clicks a control takes. A backend derives from it and adds only its own: it builds and draws
// the native widgets when the model asks, and turns native events into the model's calls.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/form/Record.h"

namespace zivra {

// One loaded form.
struct OpenForm {
  const FormDef* def = nullptr;
  FormEvents* events = nullptr;
  bool modal = false;
  bool unloading = false;
  Record* record = nullptr;       // the form's own
  std::vector<Record*> controls;  // in the order of the definition
  std::vector<Record*> menus;     // likewise
  std::unique_ptr<NativePart> native;
};

class FormModel : public Platform {
 public:
  // The font a control is drawn in: its own when its definition gives a size (the default
  // face where it names none), else the forms' default font.
  struct DrawnFont {
    std::string_view face;
    double points;
  };
  static constexpr std::string_view kDefaultFace = "MS Sans Serif";
  static constexpr double kDefaultPoints = 8.25;
  static DrawnFont drawnFont(const Record& control);
  // A picture box shows the icon's image of this many pixels each way and takes its size.
  static constexpr int kPictureIconPixels = 32;
  // Whether a menu item only opens a submenu: some item of the form names it as its parent.
  static bool opensSubmenu(const FormDef& form, const MenuDef& item);

  bool isLoaded(std::string_view form) const { return forms_.contains(form); }
  // The control that the model last gave the focus to: by a click on a push button, by
  // setFocus, or as the first focus of a form being shown.
  std::optional<Control> focus() const;

  // Platform: properties, kept as set and handed to the backend to draw. A background that is
  // no colour is refused (ColourCheck.h).
  float metric(Control c, Metric m) const override { return get(c).length(m); }
  void setMetric(Control c, Metric m, float twips) override;
  Colour backColor(Control c) const override { return get(c).back; }
  void setBackColor(Control c, Colour colour) override;
  std::string text(Control c) const override { return get(c).text; }
  void setText(Control c, std::string_view text) override;
  bool enabled(Control c) const override { return get(c).enabled; }
  void setEnabled(Control c, bool on) override;
  bool checked(Control c) const override { return get(c).checked; }
  void setChecked(Control c, bool on) override;
  double fontSize(Control c) const override { return get(c).font; }
  void setFontSize(Control c, double points) override;
  void setFocus(Control c) override;

  // Platform: the life of a form. Unloading a form first unloads the modal forms shown over
  // it, newest first; each Unload handler runs once, whatever closed the form.
  void unload(Control form) override;
  void showModal(const FormDef& form, FormEvents& events) override;

 protected:
  FormModel() = default;
  ~FormModel() override = default;

  // Records. get throws std::out_of_range for a control that no form has made. The records of
  // a closed form keep their last properties and lose their native parts.
  const Record& get(Control c) const;
  Record& at(Control c) { return const_cast<Record&>(std::as_const(*this).get(c)); }
  Record* find(Control c);
  const Record* find(Control c) const;
  OpenForm* form(std::string_view name);
  const OpenForm* form(std::string_view name) const;
  // The loaded forms, the first opened first; the last is the active one.
  const std::vector<std::string>& order() const { return order_; }
  OpenForm* activeForm();

  // Creates the form's records from its definition and puts it on the stack, asking the
  // backend to build each native part. The form is loaded but not yet shown.
  OpenForm& create(const FormDef& def, FormEvents& events, bool modal);
  // Takes the form off the stack: the backend's windows go, its records stay readable.
  void destroy(const std::string& name);
  // The first focus of a form about to be shown, unless its Load handler placed the focus on it:
  // the enabled push button first in the tab order.
  Record* chooseFirstFocus(OpenForm& form);

  // The push buttons that take the focus, in tab order.
  std::vector<Record*> tabOrder(const OpenForm& form) const;
  // The control of the form that has the native focus (isFocused), or nullptr.
  const Record* focusedControl(const OpenForm& form) const;
  // Whether the user can type into a text box: it and the frame it stands in are enabled. One
  // that cannot is written by the program alone and takes no focus, caret, typing or clicks.
  bool takesTyping(const Record& textBox) const;
  // The push button that a key clicks once the form's KeyDown handler has left it: Enter the
  // focused push button, else the default button; Space the focused push button; Esc the
  // cancel button. nullptr when the key clicks none.
  Record* buttonForKey(const OpenForm& form, int keyCode, const Record* focused) const;

  // The form whose window owns a window, dialog or message box opened now: the newest modal
  // form that has a window (hasWindow), else the first form opened. nullptr when none is.
  const OpenForm* ownerForm(const std::function<bool(const OpenForm&)>& hasWindow) const;
  // Sizes a picture box to the icon it was given (kPictureIconPixels) and draws it so.
  void fitPictureToIcon(Record& picture);
  // Enter or Esc once the form's KeyDown handler has left the form loaded: the button that
  // buttonForKey chooses is clicked; with none, a modal form swallows Esc (it has no cancel
  // button), and the key is otherwise the backend's to pass on.
  enum class AfterPreview { Clicked, Swallowed, PassedOn };
  AfterPreview enterOrEscape(OpenForm& form, int keyCode);

  // User input, as the backends turn native events into it. A click on a disabled control or
  // on a form under a modal form does nothing; each returns whether the handler ran.
  bool click(Control c);
  // Clicks a push button of the active form that a key chose, if it is enabled.
  bool pressButton(OpenForm& form, const Record& button);
  // A key-down goes to the form's KeyDown handler when it previews keys. Returns whether the
  // form is still loaded afterwards. While the handler runs, the control that has the focus is
  // drawn disabled only once the focus has moved on (or the handler is done).
  bool previewKey(OpenForm& form, int keyCode, int shift);
  // Tab and Shift+Tab move the focus to the next (previous) enabled push button in tab order
  // and return true, before and instead of the KeyDown handler; so does the Shift key by itself,
  // which moves nothing (TabKey.h). False for any other key, which goes on as before.
  bool tabKey(OpenForm& form, int keyCode, int shift);
  // A top-level menu "clicks" as it opens, before its items show.
  void menuOpened(Control menu);
  // The paste item of a text box's context menu on this form, unless a modal form covers it.
  void pasteChosen(std::string_view form);

  // The backend's part. Build hooks run while the form is created, in definition order.
  virtual void buildForm(OpenForm& /*form*/) {}
  virtual void buildControl(OpenForm& /*form*/, Record& /*control*/, const ControlDef& /*def*/) {}
  virtual void buildMenu(OpenForm& /*form*/, Record& /*item*/, const MenuDef& /*def*/) {}
  // Every record of the form is built: the tab order is there to be applied.
  virtual void formBuilt(OpenForm& /*form*/) {}
  // A property of a record on a loaded form changed: lengths, background, text or caption,
  // enabled state, check mark, font size; or the control was given the focus.
  virtual void drawGeometry(const Record& /*record*/) {}
  virtual void drawLook(const Record& /*record*/) {}
  virtual void drawText(const Record& /*record*/) {}
  virtual void drawEnabled(const Record& /*record*/) {}
  virtual void drawChecked(const Record& /*record*/) {}
  virtual void drawFont(const Record& /*record*/) {}
  virtual void drawFocus(const Record& /*record*/) {}
  // Whether the native focus is on the record's widget.
  virtual bool isFocused(const Record& /*record*/) const { return false; }
  // The form leaves the stack: its windows go. Its records lose their native parts next.
  virtual void closeForm(OpenForm& /*form*/) {}
  // A form's own native part may be still in use (a window procedure that is running); the
  // backend may keep it until that has returned.
  virtual void retire(std::unique_ptr<OpenForm> /*form*/) {}
  // Shows a loaded modal form and returns when it is unloaded (or the backend gives up on it).
  virtual void runModal(OpenForm& form) = 0;
  // After a modal form has been unloaded and showModal is about to return.
  virtual void modalEnded(const FormDef& /*def*/) {}
  // Runs an event handler. The real backends keep a failure from crossing the window system.
  virtual void handle(const std::function<void()>& handler) { handler(); }

 private:
  // Whether the record's form is loaded, so that its change is drawn.
  bool shown(const Record& r) const { return isLoaded(r.form); }
  void releaseHeld();

  // Records never move and are never erased: the map is node-based, and a form made again
  // reuses its records' nodes.
  std::unordered_map<RecordId, Record, RecordIdHash, RecordIdEqual> records_;
  // The records looked up last, one per slot chosen by the name's address: the core names its
  // controls with the same constants every time, so most lookups skip hashing the name. A hit
  // compares the name itself, so a name in a reused buffer can never find another control.
  struct Recent {
    std::string name;
    int index = 0;
    Record* record = nullptr;
  };
  mutable std::array<Recent, 64> recent_;
  std::map<std::string, std::unique_ptr<OpenForm>, std::less<>> forms_;
  std::vector<std::string> order_;
  std::optional<RecordId> focus_;
  bool keyHandling_ = false;
  std::vector<RecordId> held_;  // focused controls disabled while a key was handled
};

}  // namespace zivra
