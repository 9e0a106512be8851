#include "app/ScreenPlacement.h"

#include <algorithm>

namespace zivra {
namespace {

// The last start at which a window of `size` still ends on the span from `start`, formed in
// double precision and rounded to single precision, as the pull-back onto the screen has
// always computed W - w.
float lastStart(float start, float length, float size) {
  return static_cast<float>(static_cast<double>(start) + static_cast<double>(length) -
                            static_cast<double>(size));
}

bool spans(float start, float length, float at, float size) {
  return at >= start && lastStart(start, length, size) >= at;
}

// One edge pulled back onto the primary screen.
float pulledBack(std::int32_t stored, float screen, float size) {
  const float last = lastStart(0, screen, size);
  const auto wanted = static_cast<float>(stored);
  if (stored >= 0 && last >= wanted) return wanted;
  if (stored < 0) return 0;
  return std::max(0.0f, last);
}

// One edge moved just far enough onto the monitor's span, never before its start.
float pulledOnto(float start, float length, float at, float size) {
  return std::max(start, std::min(at, lastStart(start, length, size)));
}

}  // namespace

bool liesWhollyOn(const ScreenArea& monitor, WindowPosition at, float width, float height) {
  return spans(monitor.left, monitor.width, at.left, width) &&
         spans(monitor.top, monitor.height, at.top, height);
}

WindowPosition startPosition(std::int32_t storedLeft, std::int32_t storedTop, float width,
                             float height, float screenWidth, float screenHeight,
                             const std::vector<ScreenArea>& monitors) {
  // -1 is no stored position, not a place one twip beyond the top left corner.
  if (storedLeft != -1 && storedTop != -1) {
    const WindowPosition stored{static_cast<float>(storedLeft), static_cast<float>(storedTop)};
    for (const ScreenArea& monitor : monitors) {
      if (liesWhollyOn(monitor, stored, width, height)) return stored;
    }
  }
  return {pulledBack(storedLeft, screenWidth, width), pulledBack(storedTop, screenHeight, height)};
}

std::optional<WindowPosition> keptOnMonitor(WindowPosition at, float oldWidth, float oldHeight,
                                            float width, float height,
                                            const std::vector<ScreenArea>& monitors) {
  for (const ScreenArea& m : monitors) {
    if (!liesWhollyOn(m, at, oldWidth, oldHeight)) continue;
    if (liesWhollyOn(m, at, width, height)) return std::nullopt;
    const WindowPosition moved{pulledOnto(m.left, m.width, at.left, width),
                               pulledOnto(m.top, m.height, at.top, height)};
    if (moved == at) return std::nullopt;
    return moved;
  }
  return std::nullopt;
}

}  // namespace zivra
