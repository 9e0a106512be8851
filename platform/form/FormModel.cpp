#include "platform/form/FormModel.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "platform/Keyboard.h"
#include "platform/common/ColourCheck.h"

namespace zivra {

Record recordOf(const ControlDef& d, std::string_view form) {
  Record r;
  r.role = Record::Role::Control;
  r.kind = d.kind;
  r.name = d.name;
  r.index = d.index;
  r.form = form;
  r.container = d.container;
  r.left = d.left;
  r.top = d.top;
  r.width = d.width;
  r.height = d.height;
  r.back = d.back;
  r.fore = d.fore;
  r.text = d.caption;
  r.enabled = d.enabled;
  r.visible = d.visible;
  r.font = d.font.points;
  r.face = d.font.face;
  r.align = d.align;
  r.lineWidth = d.lineWidth;
  r.tabIndex = d.tabIndex;
  r.defaultButton = d.defaultButton;
  r.cancelButton = d.cancelButton;
  return r;
}

Record recordOf(const MenuDef& d, std::string_view form) {
  Record r;
  r.role = Record::Role::Menu;
  r.name = d.name;
  r.index = d.index;
  r.form = form;
  r.text = d.caption;
  return r;
}

Record designedForm(const FormDef& def, FrameMetrics frame, float twipsPerPixel) {
  const int bars = 2 * frame.border + frame.caption + (def.menus.empty() ? 0 : frame.menuBar);
  Record r;
  r.role = Record::Role::Form;
  r.name = def.name;
  r.form = def.name;
  r.back = def.back;
  r.text = def.caption;
  r.width = def.clientWidth + 2 * twipsPerPixel * static_cast<float>(frame.border);
  r.height = def.clientHeight + twipsPerPixel * static_cast<float>(bars);
  return r;
}

const Record& FormModel::get(Control c) const {
  if (const Record* r = find(c)) return *r;
  std::string name(c.name);
  if (c.index >= 0) name += "(" + std::to_string(c.index) + ")";
  throw std::out_of_range("no control " + name);
}

Record* FormModel::find(Control c) {
  return const_cast<Record*>(std::as_const(*this).find(c));
}

const Record* FormModel::find(Control c) const {
  const std::size_t slot =
      (reinterpret_cast<std::uintptr_t>(c.name.data()) / 8 + static_cast<std::size_t>(c.index)) %
      recent_.size();
  Recent& recent = recent_[slot];
  if (recent.record && recent.index == c.index && recent.name == c.name) return recent.record;
  auto it = records_.find(c);
  if (it == records_.end()) return nullptr;
  recent.name = c.name;
  recent.index = c.index;
  recent.record = const_cast<Record*>(&it->second);
  return &it->second;
}

OpenForm* FormModel::form(std::string_view name) {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : it->second.get();
}

const OpenForm* FormModel::form(std::string_view name) const {
  auto it = forms_.find(name);
  return it == forms_.end() ? nullptr : it->second.get();
}

OpenForm* FormModel::activeForm() {
  return order_.empty() ? nullptr : form(order_.back());
}

std::optional<Control> FormModel::focus() const {
  if (!focus_) return std::nullopt;
  return Control{focus_->first, focus_->second};
}

void FormModel::setMetric(Control c, Metric m, float twips) {
  Record& r = at(c);
  r.length(m) = twips;
  if (r.role == Record::Role::Form && (m == Metric::Left || m == Metric::Top)) r.positioned = true;
  if (shown(r)) drawGeometry(r);
}

void FormModel::setBackColor(Control c, Colour colour) {
  Record& r = at(c);
  requireValidColour(colour);
  r.back = colour;
  if (shown(r)) drawLook(r);
}

void FormModel::setText(Control c, std::string_view text) {
  Record& r = at(c);
  r.text = text;
  if (shown(r)) drawText(r);
}

void FormModel::setEnabled(Control c, bool on) {
  Record& r = at(c);
  // While a key is handled, the key availability sets every key, most of them as they were:
  // with no control held back, a value that does not change has nothing to draw. Outside a
  // key press every write is drawn, as callers may ask to redraw.
  if (keyHandling_ && r.enabled == on && held_.empty()) return;
  r.enabled = on;
  if (!shown(r)) return;
  const RecordId id{r.name, r.index};
  std::erase(held_, id);
  // One focus change per key press: a window system hands the focus of a control that is
  // disabled to the next one at once, and the key handler always ends by putting the focus
  // where the keyboard rules say; a screen reader would speak twice. So while a key is
  // handled, the focused control is drawn disabled only once the focus has moved on.
  if (!on && keyHandling_ && isFocused(r)) {
    held_.push_back(id);
    return;
  }
  drawEnabled(r);
}

void FormModel::setChecked(Control c, bool on) {
  Record& r = at(c);
  r.checked = on;
  if (shown(r)) drawChecked(r);
}

void FormModel::setFontSize(Control c, double points) {
  Record& r = at(c);
  r.font = points;
  if (shown(r)) drawFont(r);
}

void FormModel::setFocus(Control c) {
  Record& r = at(c);
  focus_ = RecordId{r.name, r.index};
  if (shown(r)) drawFocus(r);
  // The focus has moved on: a control disabled while it held it is drawn so now.
  releaseHeld();
}

void FormModel::releaseHeld() {
  for (const RecordId& id : std::exchange(held_, {})) {
    Record* r = find(Control{id.first, id.second});
    if (r && shown(*r) && !r->enabled) drawEnabled(*r);
  }
}

OpenForm& FormModel::create(const FormDef& def, FormEvents& events, bool modal) {
  const std::string name(def.name);
  if (isLoaded(name)) throw std::logic_error("form " + name + " is already loaded");
  auto owned = std::make_unique<OpenForm>();
  OpenForm& f = *owned;
  f.def = &def;
  f.events = &events;
  f.modal = modal;
  forms_[name] = std::move(owned);
  order_.push_back(name);
  try {
    Record& self = records_[RecordId{name, -1}];
    self = designedForm(def, frameMetrics(), twipsPerPixelY());
    f.record = &self;
    buildForm(f);
    for (const ControlDef& d : def.controls) {
      Record& r = records_[RecordId{std::string(d.name), d.index}];
      r = recordOf(d, name);
      f.controls.push_back(&r);
      buildControl(f, r, d);
    }
    for (const MenuDef& m : def.menus) {
      Record& r = records_[RecordId{std::string(m.name), m.index}];
      r = recordOf(m, name);
      f.menus.push_back(&r);
      buildMenu(f, r, m);
    }
    formBuilt(f);
  } catch (...) {
    destroy(name);
    throw;
  }
  // The focus belongs to the new form until one of its controls takes it.
  focus_.reset();
  return f;
}

void FormModel::destroy(const std::string& name) {
  auto node = forms_.extract(name);
  if (node.empty()) return;
  std::erase(order_, name);
  std::unique_ptr<OpenForm> f = std::move(node.mapped());
  closeForm(*f);
  if (f->record) f->record->native.reset();
  for (Record* r : f->controls) r->native.reset();
  for (Record* r : f->menus) r->native.reset();
  retire(std::move(f));
}

std::vector<Record*> FormModel::tabOrder(const OpenForm& f) const {
  std::vector<Record*> order;
  for (Record* r : f.controls) {
    if (r->tabIndex >= 0 && r->isPushButton()) order.push_back(r);
  }
  std::ranges::stable_sort(order, {}, &Record::tabIndex);
  return order;
}

const Record* FormModel::focusedControl(const OpenForm& f) const {
  for (const Record* r : f.controls) {
    if (isFocused(*r)) return r;
  }
  return nullptr;
}

bool FormModel::takesTyping(const Record& r) const {
  if (!r.enabled) return false;
  const OpenForm* f = form(r.form);
  if (r.container.empty() || !f) return true;
  for (const Record* frame : f->controls) {
    if (frame->name == r.container && frame->index < 0) return frame->enabled;
  }
  // A frame that the form has not made (yet) is no frame: the text box stands on the form.
  return true;
}

Record* FormModel::chooseFirstFocus(OpenForm& f) {
  if (focus_) {
    const Record* focused = find(Control{focus_->first, focus_->second});
    if (focused && focused->form == f.def->name) return nullptr;
  }
  for (Record* r : tabOrder(f)) {
    if (r->enabled) {
      focus_ = RecordId{r->name, r->index};
      return r;
    }
  }
  return nullptr;
}

Record* FormModel::buttonForKey(const OpenForm& f, int keyCode, const Record* focused) const {
  const bool focusedButton = focused && focused->isPushButton() && focused->form == f.def->name;
  auto flagged = [&](bool Record::*flag) -> Record* {
    for (Record* r : f.controls) {
      if (r->isPushButton() && r->*flag) return r;
    }
    return nullptr;
  };
  switch (keyCode) {
    case vk::kReturn:
      if (focusedButton) return const_cast<Record*>(focused);
      return flagged(&Record::defaultButton);
    case vk::kSpace: return focusedButton ? const_cast<Record*>(focused) : nullptr;
    case vk::kEscape: return flagged(&Record::cancelButton);
    default: return nullptr;
  }
}

bool FormModel::click(Control c) {
  Record* r = find(c);
  if (!r || !r->enabled || !isLoaded(r->form)) return false;
  // While a modal form is open, only its own controls take clicks.
  if (const OpenForm* active = activeForm(); active && r->form != active->def->name) return false;
  if (r->isPushButton()) focus_ = RecordId{r->name, r->index};
  FormEvents* events = form(r->form)->events;
  // The handler may unload the form: it gets its own copy of the name.
  const std::string name = r->name;
  const Control source{name, r->index};
  handle([&] { events->Click(source); });
  return true;
}

bool FormModel::pressButton(OpenForm& f, const Record& button) {
  if (!button.enabled || !button.isPushButton()) return false;
  FormEvents* events = f.events;
  const std::string name = button.name;
  const Control source{name, button.index};
  handle([&] { events->Click(source); });
  return true;
}

bool FormModel::previewKey(OpenForm& f, int keyCode, int shift) {
  const std::string name(f.def->name);
  if (f.def->keyPreview && !f.unloading) {
    FormEvents* events = f.events;
    struct Handling {
      FormModel& model;
      explicit Handling(FormModel& m) : model(m) { model.keyHandling_ = true; }
      ~Handling() {
        model.keyHandling_ = false;
        model.releaseHeld();
      }
    } handling(*this);
    handle([&] { events->KeyDown(keyCode, shift); });
  }
  return isLoaded(name);
}

void FormModel::menuOpened(Control menu) {
  const Record* r = find(menu);
  if (!r || r->role != Record::Role::Menu || !isLoaded(r->form)) return;
  FormEvents* events = form(r->form)->events;
  const std::string name = r->name;
  const Control source{name, r->index};
  handle([&] { events->Click(source); });
}

void FormModel::pasteChosen(std::string_view formName) {
  OpenForm* f = form(formName);
  if (!f || f->unloading || f != activeForm()) return;
  FormEvents* events = f->events;
  handle([&] { events->Paste(); });
}

void FormModel::unload(Control formControl) {
  const std::string name(formControl.name);
  OpenForm* f = form(name);
  if (!f || f->unloading) return;
  f->unloading = true;
  // A modal form shown over this one cannot outlive it: it closes first, as by its close box.
  for (;;) {
    // The newest modal form above this one; its own unload closes any shown over it.
    std::string above;
    bool past = false;
    for (const std::string& other : order_) {
      const OpenForm* o = form(other);
      if (past && o->modal && !o->unloading) above = other;
      past = past || other == name;
    }
    if (above.empty()) break;
    unload(Control{above});
  }
  FormEvents* events = f->events;
  try {
    // The Unload handler still sees the whole window.
    events->Unload();
  } catch (...) {
    destroy(name);
    throw;
  }
  destroy(name);
}

void FormModel::showModal(const FormDef& def, FormEvents& events) {
  const std::string name(def.name);
  OpenForm& f = create(def, events, true);
  try {
    events.Load();
  } catch (...) {
    destroy(name);
    throw;
  }
  if (!isLoaded(name)) return;
  runModal(f);
  if (isLoaded(name)) unload(Control{def.name});
  modalEnded(def);
}

FormModel::DrawnFont FormModel::drawnFont(const Record& control) {
  if (control.font <= 0) return {kDefaultFace, kDefaultPoints};
  return {control.face.empty() ? kDefaultFace : std::string_view(control.face), control.font};
}

bool FormModel::opensSubmenu(const FormDef& form, const MenuDef& item) {
  return std::ranges::any_of(form.menus, [&](const MenuDef& child) {
    return child.parent == item.name && child.parentIndex == item.index;
  });
}

const OpenForm* FormModel::ownerForm(const std::function<bool(const OpenForm&)>& hasWindow) const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const OpenForm* f = form(*it);
    if (f->modal && hasWindow(*f)) return f;
  }
  return order_.empty() ? nullptr : form(order_.front());
}

void FormModel::fitPictureToIcon(Record& picture) {
  const float t = twipsPerPixelY();
  picture.width = kPictureIconPixels * t;
  picture.height = kPictureIconPixels * t;
  drawGeometry(picture);
}

FormModel::AfterPreview FormModel::enterOrEscape(OpenForm& f, int keyCode) {
  if (Record* button = buttonForKey(f, keyCode, focusedControl(f))) {
    pressButton(f, *button);
    return AfterPreview::Clicked;
  }
  return keyCode == vk::kEscape && f.modal ? AfterPreview::Swallowed : AfterPreview::PassedOn;
}

}  // namespace zivra
