// Where a window's frame goes along one axis of the screen when the window system's frame is
// longer than the borders the layout counts. Left and Top stay as set; only the pixel the frame
// starts at moves.
#pragma once

#include <algorithm>

namespace zivra {

// The laid-out window runs from `start` to `end` pixels; its real frame is `frame` pixels long.
// A window laid out wholly on the screen is wholly on it with its frame too: placed at the far
// edge, the frame touches that edge instead of standing beyond it, and a frame longer than the
// screen starts at the near edge. A window laid out partly or wholly off the screen stays
// where it was put.
constexpr int frameStartOnScreen(int start, int end, int frame, int screen) {
  if (start < 0 || end > screen) return start;
  return std::max(0, std::min(start, screen - frame));
}

}  // namespace zivra
