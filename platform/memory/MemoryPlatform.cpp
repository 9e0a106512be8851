/*
 * Plays the user's part against the form model and keeps in members what a window system would
 * show or store. A key passes from keyDown through tabKey to keyToHandler, where the form's
 * handler runs before a button is pressed. Dialog answers and failures come from members that the
 * caller sets beforehand.
 */
#include "platform/memory/MemoryPlatform.h"

#include "platform/Keyboard.h"

namespace zivra {

void MemoryPlatform::load(const FormDef& def, FormEvents& events) {
  create(def, events, false);
  events.Load();
  // Looked up again by name, because the Load handler may have unloaded the form.
  if (OpenForm* f = form(def.name)) chooseFirstFocus(*f);
}

void MemoryPlatform::runModal(OpenForm& f) {
  const FormDef& def = *f.def;
  modalForms.emplace_back(def.name);
  chooseFirstFocus(f);
  // The callback gets the definition, not f, which is gone once the callback unloads the form.
  if (whileModal) whileModal(def);
}

void MemoryPlatform::keyDown(int keyCode, int shift) {
  OpenForm* f = activeForm();
  if (f && tabKey(*f, keyCode, shift)) return;
  keyToHandler(keyCode, shift);
}

void MemoryPlatform::keyToHandler(int keyCode, int shift) {
  OpenForm* f = activeForm();
  if (!f) return;
  // Taken before the handler runs, since f may not outlive it.
  const std::string name(f->def->name);
  if (!previewKey(*f, keyCode, shift)) return;  // the handler closed the form
  // previewKey returned true, so the form is loaded and the lookup finds it. The focus is read
  // only now: if the handler moved it, Enter presses the newly focused button.
  f = form(name);
  if (Record* button = buttonForKey(*f, keyCode, focusedControl(*f))) {
    pressButton(*f, *button);
  }
}

void MemoryPlatform::chooseMenuPaste() {
  if (OpenForm* f = activeForm()) pasteChosen(f->def->name);
}

void MemoryPlatform::announce(Control form, std::string_view text) {
  if (text.empty()) return;
  announcements_.push_back({std::string(form.name), std::string(text), focus()});
}

std::string MemoryPlatform::iconOf(Control c) const {
  get(c);  // the control must exist
  auto it = icons_.find(RecordId{std::string(c.name), c.index});
  return it == icons_.end() ? std::string() : it->second;
}

void MemoryPlatform::copyIcon(Control from, Control to) {
  get(to);
  // An icon keeps its first owner's name through a chain: copy A to B, then B to C, and C shows A.
  // A source without a copied icon counts as showing its own.
  const std::string source = iconOf(from);
  icons_[RecordId{std::string(to.name), to.index}] =
      source.empty() ? std::string(from.name) : source;
}

void MemoryPlatform::messageBox(std::string_view text, MessageStyle style, std::string_view title) {
  messages_.push_back({std::string(text), style, std::string(title)});
}

Colour MemoryPlatform::chooseColour(Colour start, ColourDialogFlags flags) {
  return colourDialog ? colourDialog(start, flags) : start;
}

std::string MemoryPlatform::settingKey(std::string_view app, std::string_view section,
                                       std::string_view key) {
  return std::string(app) + "/" + std::string(section) + "/" + std::string(key);
}

std::string MemoryPlatform::getSetting(std::string_view app, std::string_view section,
                                       std::string_view key, std::string_view fallback) {
  auto it = settings_.find(settingKey(app, section, key));
  // A value stored as empty is returned empty; the fallback serves only a missing key.
  return it == settings_.end() ? std::string(fallback) : it->second;
}

void MemoryPlatform::saveSetting(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view value) {
  // Thrown before the write, so a failed save leaves the old value.
  if (settingsFail) throw PlatformError(0, "the settings store cannot be written");
  settings_[settingKey(app, section, key)] = value;
}

void MemoryPlatform::commitSettings() {
  if (settingsFail) throw PlatformError(0, "the settings store cannot be written");
  ++commits_;
}

bool MemoryPlatform::startProgram(std::string_view path) {
  // A refused start is not recorded.
  if (!programsStart || path.empty()) return false;
  started_.emplace_back(path);
  return true;
}

}  // namespace zivra
