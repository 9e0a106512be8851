// Where the main window goes on the monitors: at start-up for the stored position, and after
// a font-size change. Lengths are twips; the monitors come from the platform.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Platform.h"

namespace zivra {

struct WindowPosition {
  float left = 0;
  float top = 0;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// Whether a window of that outer size at that left and top lies wholly on the monitor, edges
// included.
bool liesWhollyOn(const ScreenArea& monitor, WindowPosition at, float width, float height);

// Where start-up puts a window of that outer size for the stored left and top (-1 where none is
// stored). Where the window lies wholly on one of the monitors there, it stays as stored; a
// window left on a second monitor opens there again. Otherwise each edge is pulled back onto
// the primary screen, screenWidth by screenHeight from 0, 0: a negative position to 0, one
// beyond the far edge to screen - size; and a window larger than the screen starts at 0, so
// that its caption can still be grabbed.
WindowPosition startPosition(std::int32_t storedLeft, std::int32_t storedTop, float width,
                             float height, float screenWidth, float screenHeight,
                             const std::vector<ScreenArea>& monitors);

// Where a window at `at` goes once its outer size has changed from oldWidth by oldHeight to
// width by height, or nothing where it stays. Only a window that lay wholly on a monitor and no
// longer does moves: just far enough to lie on it again, or, larger than that monitor, to its
// left or top edge.
std::optional<WindowPosition> keptOnMonitor(WindowPosition at, float oldWidth, float oldHeight,
                                            float width, float height,
                                            const std::vector<ScreenArea>& monitors);

}  // namespace zivra
