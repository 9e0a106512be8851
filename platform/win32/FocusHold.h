// One focus change per key press. Disabling the window that has the focus takes the focus
// away from it at once; while the form's key handler runs, which always ends by putting the
// focus where the keyboard rules say, that would move it twice, and a screen reader would
// speak twice. So while a key press is handled, disabling the focused key waits until the
// handler has moved the focus on (or is done).
#pragma once

#include <windows.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace zivra {

class FocusHold {
 public:
  // Runs the key handler with the hold in force, then disables whatever is still held.
  template <typename F>
  void during(F&& handler) {
    active_ = true;
    handler();
    active_ = false;
    release();
  }

  // Whether disabling this window waits: it has the focus while a key press is handled.
  bool defer(HWND window) {
    if (!active_ || !window || GetFocus() != window) return false;
    if (std::ranges::find(held_, window) == held_.end()) held_.push_back(window);
    return true;
  }
  // The window is enabled again before it was disabled: it is held no longer.
  void cancel(HWND window) { std::erase(held_, window); }
  // Disables the held windows, once the focus has gone elsewhere.
  void release() {
    for (HWND w : std::exchange(held_, {})) {
      if (IsWindow(w)) EnableWindow(w, FALSE);
    }
  }

 private:
  bool active_ = false;
  std::vector<HWND> held_;
};

}  // namespace zivra
