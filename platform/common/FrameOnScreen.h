// Where a window's frame goes along one axis of its monitor when the window system's frame is
// longer than the borders the layout counts. Left and Top stay as set; only the pixel the frame
// starts at moves.
#pragma once

#include <algorithm>

namespace zivra {

// The laid-out window runs from `start` to `end` pixels; its real frame is `frame` pixels long;
// the monitor runs from `first` to `last` pixels. A window laid out wholly on the monitor is
// wholly on it with its frame too: placed at the far edge, the frame touches that edge instead
// of standing beyond it, and a frame longer than the monitor starts at the near edge. A window
// laid out partly or wholly off the monitor stays where it was put.
constexpr int frameStartOnScreen(int start, int end, int frame, int first, int last) {
  if (start < first || end > last) return start;
  return std::max(first, std::min(start, last - frame));
}

}  // namespace zivra
