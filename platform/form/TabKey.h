// Tab and Shift+Tab: the keys with which the window system moves the focus between a form's
// push buttons, in tab order, past the disabled ones and round the end. They move the focus
// and nothing else: no KeyDown handler sees them, so its own focus move cannot undo theirs.
// Nor does it see the Shift key's own key-down, which comes first on the way to Shift+Tab: a
// handler that moves the focus on every key would otherwise move it before each Shift+Tab.
#pragma once

#include <optional>
#include <vector>

#include "platform/form/Record.h"

namespace zivra {

enum class TabDirection { Forward, Backward };

// Tab (forward) or Shift+Tab (backward) without Ctrl or Alt; nothing for any other key. Ctrl+Tab
// and Alt+Tab are left to the handler and to the window system.
std::optional<TabDirection> tabDirection(int keyCode, int shift);

// Whether a key-down is one of the window system's own for moving the focus: Tab, Shift+Tab,
// or the Shift key by itself.
bool movesFocusOnly(int keyCode, int shift);

// The enabled push button that follows `from` in `order` (precedes it, backward), round the
// end; from a control outside the order, the first (last) enabled one. nullptr when none is
// enabled.
Record* nextTabStop(const std::vector<Record*>& order, const Record* from, TabDirection direction);

}  // namespace zivra
