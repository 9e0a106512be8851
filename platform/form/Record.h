// What the form model keeps of a form, control or menu item: every property exactly as it was
// last set, so that a get returns what was set (twips in single precision included) however a
// toolkit rounds it for drawing, and the part a backend hangs on it to draw it.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/FormDef.h"
#include "platform/Platform.h"

namespace zivra {

// A backend's own part of a record or form: its widgets or windows.
struct NativePart {
  virtual ~NativePart() = default;
};

struct Record {
  enum class Role { Form, Control, Menu };
  Role role = Role::Control;
  ControlKind kind = ControlKind::Label;
  std::string name;
  int index = -1;
  std::string form;       // the form that holds it
  std::string container;  // a control's frame; empty: the form's client area
  float left = 0, top = 0, width = 0, height = 0;  // twips; a line's second point in w, h
  Colour back = 0, fore = 0;
  std::string text;
  bool enabled = true;
  bool checked = false;
  bool visible = true;
  double font = 0;  // points; 0: no font of its own
  std::string face;
  TextAlign align = TextAlign::Left;
  int lineWidth = 1;
  int tabIndex = -1;
  bool defaultButton = false;
  bool cancelButton = false;
  bool positioned = false;  // a form whose Left or Top has been set
  std::unique_ptr<NativePart> native;

  bool isPushButton() const { return role == Role::Control && kind == ControlKind::PushButton; }

  float& length(Metric m) {
    switch (m) {
      case Metric::Left: return left;
      case Metric::Top: return top;
      case Metric::Width: return width;
      case Metric::Height: return height;
    }
    return left;
  }
  float length(Metric m) const { return const_cast<Record*>(this)->length(m); }
};

// A record's key: its name and its index in a control array (-1 outside one).
using RecordId = std::pair<std::string, int>;

// Looks records up by name and index without building a string: the replay tool makes hundreds
// of lookups for every line it replays.
struct RecordIdHash {
  using is_transparent = void;
  std::size_t operator()(Control c) const {
    return std::hash<std::string_view>{}(c.name) ^ (static_cast<std::size_t>(c.index) * 31);
  }
  std::size_t operator()(const RecordId& id) const { return (*this)(Control{id.first, id.second}); }
};
struct RecordIdEqual {
  using is_transparent = void;
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return view(a) == view(b);
  }
  static Control view(Control c) { return c; }
  static Control view(const RecordId& id) { return Control{id.first, id.second}; }
};

// The records as a control's definition, a menu item's and a form's design make them. A form is
// created with an outer size that holds its client area, the borders, the caption and (when it
// has menus) the menu bar, by the frame metrics that the layout reads too.
Record recordOf(const ControlDef& def, std::string_view form);
Record recordOf(const MenuDef& def, std::string_view form);
Record designedForm(const FormDef& def, FrameMetrics frame, float twipsPerPixel);

}  // namespace zivra
