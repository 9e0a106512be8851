// What every backend keeps of a control, menu item or form exactly as it was last set, so that
// a get returns what was set (twips in single precision included) however the toolkit rounds
// it for drawing.
#pragma once

#include <string>

#include "platform/Platform.h"

namespace zivra {

struct ControlState {
  ControlKind kind = ControlKind::Label;
  std::string form;                                // the form that holds it
  float left = 0, top = 0, width = 0, height = 0;  // twips; a line's second point in w, h
  Colour back = 0, fore = 0;
  std::string text;
  bool enabled = true;
  bool checked = false;
  double font = 0;  // points; 0: no font of its own

  float& length(Metric m) {
    switch (m) {
      case Metric::Left: return left;
      case Metric::Top: return top;
      case Metric::Width: return width;
      case Metric::Height: return height;
    }
    return left;
  }
  float length(Metric m) const { return const_cast<ControlState*>(this)->length(m); }
};

// A form as it is created: its design colour and caption, and an outer size that holds its
// client area, the borders, the caption and (when it has menus) the menu bar, by the metrics
// that the layout reads too.
inline ControlState designedForm(const FormDef& def, const Platform& platform) {
  const float t = platform.twipsPerPixelY();
  const FrameMetrics frame = platform.frameMetrics();
  const int border = frame.border;
  const int bars = 2 * border + frame.caption + (def.menus.empty() ? 0 : frame.menuBar);
  ControlState s;
  s.form = def.name;
  s.back = def.back;
  s.text = def.caption;
  s.width = def.clientWidth + 2 * t * static_cast<float>(border);
  s.height = def.clientHeight + t * static_cast<float>(bars);
  return s;
}

}  // namespace zivra
