// The in-memory window system: every property kept exactly as set, user input injected,
// beeps, message boxes and started programs recorded. Drives the tests and the replay tool.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/ColourCheck.h"
#include "platform/ControlState.h"
#include "platform/Platform.h"
#include "platform/memory/MemoryRegistry.h"

namespace zivra {

class MemoryPlatform : public Platform {
 public:
  struct Screen {
    float width = 1920 * 15.0f;  // twips
    float height = 1080 * 15.0f;
    float twipsPerPixel = 15;
    FrameMetrics frame{.border = 1, .caption = 23, .menuBar = 20};
  };
  struct Message {
    std::string text;
    MessageStyle style;
    std::string title;
  };

  MemoryPlatform() = default;
  explicit MemoryPlatform(Screen screen) : screen_(screen) {}

  // Creates the form's controls as designed and runs its Load handler (the form stays hidden
  // to the user until then, as on a real window system).
  void load(const FormDef& form, FormEvents& events);
  bool isLoaded(std::string_view form) const { return forms_.contains(std::string(form)); }

  // What a user does. A click on a disabled control does nothing; a click on a push button
  // gives it the focus first. A key-down goes to the active form's KeyDown handler when the
  // form previews keys; then Enter and Space click the focused push button if it is enabled,
  // Enter the default and Esc the cancel button of a form that has one.
  void click(Control c);
  void keyDown(int keyCode, int shift);
  void openMenu(Control menu);
  void closeBox(std::string_view form);

  std::optional<Control> focus() const;
  int beeps() const { return beeps_; }
  const std::vector<Message>& messages() const { return messages_; }
  const std::vector<std::string>& startedPrograms() const { return started_; }
  bool isTopmost(std::string_view form) const { return topmost_.contains(std::string(form)); }
  // Whether the control is on a loaded form. The controls of a closed form keep their last
  // properties for reading.
  bool exists(Control c) const {
    auto it = props_.find(c);
    return it != props_.end() && forms_.contains(it->second.form);
  }
  std::string iconOf(Control c) const;

  // Test set-up.
  Screen& screen() { return screen_; }
  void setDecimalSeparator(std::string sep) { separator_ = std::move(sep); }
  // The user's answer to the colour dialog; by default the user cancels.
  std::function<Colour(Colour start, ColourDialogFlags flags)> colourDialog;
  // What the user does while a modal form is shown; afterwards a form still open is closed
  // by its close box. By default the user closes it at once.
  std::function<void(const FormDef&)> whileModal;
  std::map<std::string, std::string>& settings() { return settings_; }
  // When set, a failing store: saves and commits throw.
  bool settingsFail = false;
  int commits() const { return commits_; }
  MemoryRegistry& memoryRegistry() { return registry_; }
  std::set<std::string> files;          // paths that exist
  bool programsStart = true;            // whether startProgram succeeds
  std::vector<std::string> modalForms;  // the forms shown modally, in order

  // Platform.
  float metric(Control c, Metric m) const override;
  void setMetric(Control c, Metric m, float twips) override;
  Colour backColor(Control c) const override { return get(c).back; }
  void setBackColor(Control c, Colour colour) override {
    Props& p = at(c);
    requireValidColour(colour);
    p.back = colour;
  }
  std::string text(Control c) const override { return get(c).text; }
  void setText(Control c, std::string_view text) override { at(c).text = text; }
  bool enabled(Control c) const override { return get(c).enabled; }
  void setEnabled(Control c, bool on) override { at(c).enabled = on; }
  bool checked(Control c) const override { return get(c).checked; }
  void setChecked(Control c, bool on) override { at(c).checked = on; }
  double fontSize(Control c) const override { return get(c).font; }
  void setFontSize(Control c, double points) override { at(c).font = points; }
  void setFocus(Control c) override;
  void copyIcon(Control from, Control to) override;
  void setTopmost(Control form) override { topmost_.insert(std::string(form.name)); }
  void unload(Control form) override;
  void showModal(const FormDef& form, FormEvents& events) override;
  void beep() override { ++beeps_; }
  void messageBox(std::string_view text, MessageStyle style, std::string_view title) override;
  float screenWidth() const override { return screen_.width; }
  float screenHeight() const override { return screen_.height; }
  float twipsPerPixelY() const override { return screen_.twipsPerPixel; }
  FrameMetrics frameMetrics() const override { return screen_.frame; }
  std::string decimalSeparator() const override { return separator_; }
  Colour chooseColour(Colour start, ColourDialogFlags flags) override;
  std::string getSetting(std::string_view app, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  void saveSetting(std::string_view app, std::string_view section, std::string_view key,
                   std::string_view value) override;
  void commitSettings() override;
  Registry& registry() override { return registry_; }
  bool startProgram(std::string_view path) override;
  bool fileExists(std::string_view path) const override {
    return files.contains(std::string(path));
  }

  // The settings map's key for one value: "app/section/key".
  static std::string settingKey(std::string_view app, std::string_view section,
                                std::string_view key);

 private:
  struct Props : ControlState {
    int tabIndex = -1;
    bool defaultButton = false, cancelButton = false;
    std::string icon;
  };
  struct LoadedForm {
    const FormDef* def;
    FormEvents* events;
  };
  using Id = std::pair<std::string, int>;
  static Id id(Control c) { return {std::string(c.name), c.index}; }
  // Looks controls up by name and index without building a string: the replay tool makes
  // hundreds of lookups for every line it replays.
  struct IdHash {
    using is_transparent = void;
    std::size_t operator()(Control c) const {
      return std::hash<std::string_view>{}(c.name) ^ (static_cast<std::size_t>(c.index) * 31);
    }
    std::size_t operator()(const Id& id) const { return (*this)(Control{id.first, id.second}); }
  };
  struct IdEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return view(a) == view(b);
    }
    static Control view(Control c) { return c; }
    static Control view(const Id& id) { return Control{id.first, id.second}; }
  };
  const Props& get(Control c) const;
  Props& at(Control c);
  void create(const FormDef& form, FormEvents& events);
  void destroy(const std::string& form);
  FormEvents* eventsOf(const Props& p);
  const LoadedForm* active() const;

  Screen screen_;
  std::string separator_ = ",";
  std::unordered_map<Id, Props, IdHash, IdEqual> props_;
  std::map<std::string, LoadedForm> forms_;
  std::vector<std::string> formStack_;  // the active form last
  std::optional<Id> focus_;
  std::set<std::string> topmost_;
  std::map<std::string, std::string> settings_;
  MemoryRegistry registry_;
  std::vector<Message> messages_;
  std::vector<std::string> started_;
  int beeps_ = 0;
  int commits_ = 0;
  // The controls looked up last, one per slot chosen by the name's address: the core names its
  // controls with the same constants every time, so most lookups skip hashing the name. A hit
  // compares the name itself, so a name in a reused buffer can never find another control.
  // Props never move: the map is node-based and nothing is erased from it.
  struct Recent {
    std::string name;
    int index = 0;
    Props* props = nullptr;
  };
  mutable std::array<Recent, 64> recent_;
};

}  // namespace zivra
