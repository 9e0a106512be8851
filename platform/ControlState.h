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

}  // namespace zivra
