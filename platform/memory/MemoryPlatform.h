// The in-memory window system: the form model with nothing drawn, user input injected, and
// beeps, message boxes, dialogs and started programs recorded. Drives the tests and the replay
// tool, over the same form rules as the real windows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/form/FormModel.h"
#include "platform/memory/MemoryRegistry.h"

namespace zivra {

class MemoryPlatform : public FormModel {
 public:
  struct Screen {
    float width = 1920 * 15.0f;  // twips
    float height = 1080 * 15.0f;
    float twipsPerPixel = 15;
    FrameMetrics frame{.border = 1, .caption = 23, .menuBar = 20};
    // None: one monitor, the whole screen from 0, 0.
    std::vector<ScreenArea> monitors;
  };
  // What a screen reader was told, on which form, and where the focus was at that moment.
  struct Announcement {
    std::string form;
    std::string text;
    std::optional<Control> focus;
  };
  struct Message {
    std::string text;
    MessageStyle style;
    std::string title;
  };

  MemoryPlatform() = default;
  explicit MemoryPlatform(Screen screen) : screen_(screen) {}

  // Creates the form's controls as designed and runs its Load handler (the form stays hidden
  // to the user until then, as on a real window system); then it is shown.
  void load(const FormDef& form, FormEvents& events);

  // What a user does. A click on a disabled control does nothing; a click on a push button
  // gives it the focus first. A key-down goes to the active form's KeyDown handler when the
  // form previews keys; then Enter and Space press the push button with the focus, when enabled,
  // Enter the default and Esc the cancel button of a form that has one. keyDown is a key as
  // the window system delivers it: Tab, Shift+Tab and the Shift key by itself move the focus
  // (or nothing) and never reach the handler. keyToHandler hands every key to the handler, as
  // the replay tool's key-downs are defined to go.
  void click(Control c) { FormModel::click(c); }
  void keyDown(int keyCode, int shift);
  void keyToHandler(int keyCode, int shift);
  void openMenu(Control menu) { menuOpened(menu); }
  void closeBox(std::string_view form) { unload(Control{form}); }

  int beeps() const { return beeps_; }
  const std::string& clipboard() const { return clipboard_; }
  // What another program put on the clipboard.
  void setClipboard(std::string text) { clipboard_ = std::move(text); }
  const std::vector<Announcement>& announcements() const { return announcements_; }
  // The displays' context-menu item "Klistra in" on the active form.
  void chooseMenuPaste();
  const std::vector<Message>& messages() const { return messages_; }
  const std::vector<std::string>& startedPrograms() const { return started_; }
  bool isTopmost(std::string_view form) const { return topmost_.contains(std::string(form)); }
  // Whether the control is on a loaded form. The controls of a closed form keep their last
  // properties for reading.
  bool exists(Control c) const {
    const Record* r = find(c);
    return r && isLoaded(r->form);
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
  std::set<std::string> files;  // paths that exist
  // What the main-block keys show on the active layout, by scan code; none known by default.
  std::map<unsigned, std::string> keyLabels;
  bool programsStart = true;            // whether startProgram succeeds
  std::vector<std::string> modalForms;  // the forms shown modally, in order

  // Platform.
  void copyIcon(Control from, Control to) override;
  void setTopmost(Control form) override { topmost_.insert(std::string(form.name)); }
  void beep() override { ++beeps_; }
  void messageBox(std::string_view text, MessageStyle style, std::string_view title) override;
  float screenWidth() const override { return screen_.width; }
  float screenHeight() const override { return screen_.height; }
  float twipsPerPixelY() const override { return screen_.twipsPerPixel; }
  std::vector<ScreenArea> monitors() const override {
    if (!screen_.monitors.empty()) return screen_.monitors;
    return {ScreenArea{.width = screen_.width, .height = screen_.height}};
  }
  FrameMetrics frameMetrics() const override { return screen_.frame; }
  std::string decimalSeparator() const override { return separator_; }
  void copyToClipboard(std::string_view text) override { clipboard_ = text; }
  std::string clipboardText() override { return clipboard_; }
  void announce(Control form, std::string_view text) override;
  std::string keyLabel(unsigned scanCode) const override {
    const auto it = keyLabels.find(scanCode);
    return it == keyLabels.end() ? std::string() : it->second;
  }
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

 protected:
  // A form made anew shows no icon until one is copied to it.
  void buildForm(OpenForm& form) override { icons_.erase(RecordId{form.record->name, -1}); }
  void buildControl(OpenForm&, Record& control, const ControlDef&) override {
    icons_.erase(RecordId{control.name, control.index});
  }
  void closeForm(OpenForm& form) override { topmost_.erase(std::string(form.def->name)); }
  // With no window system, the focus is where the model last put it.
  bool isFocused(const Record& r) const override {
    const std::optional<Control> f = focus();
    return f && f->name == r.name && f->index == r.index;
  }
  void runModal(OpenForm& form) override;

 private:
  Screen screen_;
  std::string separator_ = ",";
  std::map<RecordId, std::string> icons_;  // the form whose icon a form or picture shows
  std::set<std::string> topmost_;
  std::map<std::string, std::string> settings_;
  MemoryRegistry registry_;
  std::vector<Message> messages_;
  std::vector<std::string> started_;
  int beeps_ = 0;
  int commits_ = 0;
  std::string clipboard_;
  std::vector<Announcement> announcements_;
};

}  // namespace zivra
