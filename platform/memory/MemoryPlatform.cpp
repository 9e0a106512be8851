#include "platform/memory/MemoryPlatform.h"

#include "platform/Keyboard.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace zivra {

const MemoryPlatform::Props& MemoryPlatform::get(Control c) const {
  const std::size_t slot =
      (reinterpret_cast<std::uintptr_t>(c.name.data()) / 8 + static_cast<std::size_t>(c.index)) %
      recent_.size();
  Recent& recent = recent_[slot];
  if (recent.props && recent.index == c.index && recent.name == c.name) return *recent.props;
  auto it = props_.find(c);
  if (it == props_.end()) {
    throw std::out_of_range("no control " + std::string(c.name) + "(" + std::to_string(c.index) +
                            ")");
  }
  recent.name = c.name;
  recent.index = c.index;
  recent.props = const_cast<Props*>(&it->second);
  return it->second;
}

MemoryPlatform::Props& MemoryPlatform::at(Control c) {
  return const_cast<Props&>(std::as_const(*this).get(c));
}

void MemoryPlatform::create(const FormDef& form, FormEvents& events) {
  std::string name(form.name);
  forms_[name] = {&form, &events};
  formStack_.push_back(name);
  Props& f = props_[{name, -1}];
  f = Props{};
  static_cast<ControlState&>(f) = designedForm(form, *this);
  for (const ControlDef& d : form.controls) {
    Props& p = props_[{std::string(d.name), d.index}];
    p = Props{};
    p.kind = d.kind;
    p.form = name;
    p.left = d.left;
    p.top = d.top;
    p.width = d.width;
    p.height = d.height;
    p.back = d.back;
    p.fore = d.fore;
    p.text = d.caption;
    p.enabled = d.enabled;
    p.font = d.font.points;
    p.tabIndex = d.tabIndex;
    p.defaultButton = d.defaultButton;
    p.cancelButton = d.cancelButton;
  }
  for (const MenuDef& m : form.menus) {
    Props& p = props_[{std::string(m.name), m.index}];
    p = Props{};
    p.form = name;
    p.text = m.caption;
  }
  // The window system gives the focus to the first control in the tab order that takes it.
  const ControlDef* first = nullptr;
  for (const ControlDef& d : form.controls) {
    if (d.tabIndex >= 0 && d.enabled && d.kind == ControlKind::PushButton &&
        (!first || d.tabIndex < first->tabIndex)) {
      first = &d;
    }
  }
  focus_.reset();
  if (first) focus_ = Id{std::string(first->name), first->index};
}

// The controls of a closed form keep their last properties, so that a test can still read
// what the window showed when it closed; they take no more input.
void MemoryPlatform::destroy(const std::string& form) {
  forms_.erase(form);
  std::erase(formStack_, form);
  topmost_.erase(form);
}

void MemoryPlatform::load(const FormDef& form, FormEvents& events) {
  create(form, events);
  events.Load();
}

const MemoryPlatform::LoadedForm* MemoryPlatform::active() const {
  if (formStack_.empty()) return nullptr;
  return &forms_.at(formStack_.back());
}

FormEvents* MemoryPlatform::eventsOf(const Props& p) {
  auto it = forms_.find(p.form);
  return it == forms_.end() ? nullptr : it->second.events;
}

void MemoryPlatform::click(Control c) {
  auto it = props_.find(c);
  if (it == props_.end() || !it->second.enabled || !forms_.contains(it->second.form)) return;
  // While a modal form is open, only its own controls take clicks.
  if (const LoadedForm* a = active(); a && it->second.form != a->def->name) return;
  if (it->second.kind == ControlKind::PushButton) focus_ = id(c);
  if (FormEvents* events = eventsOf(it->second)) events->Click(c);
}

void MemoryPlatform::openMenu(Control menu) {
  auto it = props_.find(menu);
  if (it == props_.end() || !forms_.contains(it->second.form)) return;
  if (FormEvents* events = eventsOf(it->second)) events->Click(menu);
}

void MemoryPlatform::keyDown(int keyCode, int shift) {
  const LoadedForm* a = active();
  if (!a) return;
  const std::string form(a->def->name);
  if (a->def->keyPreview) a->events->KeyDown(keyCode, shift);
  if (!forms_.contains(form)) return;  // the handler closed the form
  // What a push button does with the key that the form's handler left unconsumed.
  std::optional<Id> target;
  if ((keyCode == vk::kReturn || keyCode == vk::kSpace) && focus_) {
    const Props& p = props_.at(*focus_);
    if (p.kind == ControlKind::PushButton && p.form == form) target = focus_;
  }
  if (!target && (keyCode == vk::kReturn || keyCode == vk::kEscape)) {
    for (const auto& [key, p] : props_) {
      if (p.form == form && p.kind == ControlKind::PushButton &&
          ((keyCode == vk::kReturn && p.defaultButton) ||
           (keyCode == vk::kEscape && p.cancelButton))) {
        target = key;
        break;
      }
    }
  }
  if (!target) return;
  const Props& p = props_.at(*target);
  if (!p.enabled) return;
  const Id clicked = *target;
  forms_.at(form).events->Click(Control{clicked.first, clicked.second});
}

void MemoryPlatform::closeBox(std::string_view form) {
  unload(Control{form});
}

std::optional<Control> MemoryPlatform::focus() const {
  if (!focus_) return std::nullopt;
  return Control{focus_->first, focus_->second};
}

std::string MemoryPlatform::iconOf(Control c) const {
  return get(c).icon;
}

float MemoryPlatform::metric(Control c, Metric m) const {
  return get(c).length(m);
}

void MemoryPlatform::setMetric(Control c, Metric m, float twips) {
  at(c).length(m) = twips;
}

void MemoryPlatform::setFocus(Control c) {
  get(c);  // the control must exist
  focus_ = id(c);
}

void MemoryPlatform::copyIcon(Control from, Control to) {
  const Props& source = get(from);
  at(to).icon = source.icon.empty() ? std::string(from.name) : source.icon;
}

void MemoryPlatform::unload(Control form) {
  auto it = forms_.find(std::string(form.name));
  if (it == forms_.end()) return;
  FormEvents* events = it->second.events;
  std::string name = it->first;
  // The Unload handler still sees the whole window.
  events->Unload();
  destroy(name);
}

void MemoryPlatform::showModal(const FormDef& form, FormEvents& events) {
  modalForms.emplace_back(form.name);
  create(form, events);
  events.Load();
  if (whileModal && isLoaded(form.name)) whileModal(form);
  if (isLoaded(form.name)) unload(Control{form.name});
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
  return it == settings_.end() ? std::string(fallback) : it->second;
}

void MemoryPlatform::saveSetting(std::string_view app, std::string_view section,
                                 std::string_view key, std::string_view value) {
  if (settingsFail) throw PlatformError(0, "the settings store cannot be written");
  settings_[settingKey(app, section, key)] = value;
}

void MemoryPlatform::commitSettings() {
  if (settingsFail) throw PlatformError(0, "the settings store cannot be written");
  ++commits_;
}

bool MemoryPlatform::startProgram(std::string_view path) {
  if (!programsStart || path.empty()) return false;
  started_.emplace_back(path);
  return true;
}

}  // namespace zivra
