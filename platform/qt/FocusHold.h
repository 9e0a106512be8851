// One focus change per key press. Qt hands the focus of a key that is disabled to the next key
// in the tab order at once; while the window's key handler runs, which always ends by putting
// the focus where the keyboard rules say, that would move it twice, and a screen reader would
// speak twice. So while a key press is handled, disabling the focused key waits until the
// handler has moved the focus on (or is done).
#pragma once

#include <QPointer>
#include <QWidget>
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

  // Whether disabling this widget waits: it holds its window's focus while a key press is
  // handled. The widget is disabled on release().
  bool defer(QWidget* widget) {
    if (!active_ || !widget || widget->window()->focusWidget() != widget) return false;
    if (std::ranges::none_of(held_, [&](const auto& w) { return w == widget; })) {
      held_.emplace_back(widget);
    }
    return true;
  }
  // The widget is enabled again before it was disabled: it is held no longer.
  void cancel(QWidget* widget) {
    std::erase_if(held_, [&](const auto& w) { return w == widget; });
  }
  // Disables the held widgets, once the focus has gone elsewhere.
  void release() {
    for (const QPointer<QWidget>& w : std::exchange(held_, {})) {
      if (w) w->setEnabled(false);
    }
  }

 private:
  bool active_ = false;
  std::vector<QPointer<QWidget>> held_;
};

}  // namespace zivra
