/*
 * Turns a Tab key-down into at most one setFocus call: the key is classified first, then the tab
 * order is walked from the focused button. Nothing is kept between keys; the order and the focus
 * are read afresh each time.
 */
#include "platform/form/TabKey.h"

#include <algorithm>
#include <cstddef>

#include "platform/Keyboard.h"
#include "platform/form/FormModel.h"

namespace zivra {

std::optional<TabDirection> tabDirection(int keyCode, int shift) {
  if (keyCode != vk::kTab || (shift & (kCtrlBit | kAltBit)) != 0) return std::nullopt;
  return (shift & kShiftBit) != 0 ? TabDirection::Backward : TabDirection::Forward;
}

bool movesFocusOnly(int keyCode, int shift) {
  return keyCode == vk::kShift || tabDirection(keyCode, shift).has_value();
}

Record* nextTabStop(const std::vector<Record*>& order, const Record* from, TabDirection direction) {
  const std::size_t n = order.size();
  if (n == 0) return nullptr;
  const auto at = std::ranges::find(order, from);
  const bool forward = direction == TabDirection::Forward;
  // Outside the order, the walk starts just before the first (after the last).
  std::size_t i = at != order.end() ? static_cast<std::size_t>(at - order.begin())
                  : forward         ? n - 1
                                    : 0;
  // Taking n steps brings the walk back to its start, so a button that alone is enabled is
  // returned again. Backward from 0 of 3 gives (0 + 3 - 1) % 3 = 2; adding n first keeps the
  // unsigned index from wrapping.
  for (std::size_t step = 0; step < n; ++step) {
    i = forward ? (i + 1) % n : (i + n - 1) % n;
    if (order[i]->enabled) return order[i];
  }
  return nullptr;
}

bool FormModel::tabKey(OpenForm& f, int keyCode, int shift) {
  if (!movesFocusOnly(keyCode, shift)) return false;
  const std::optional<TabDirection> direction = tabDirection(keyCode, shift);
  if (!direction) return true;  // the Shift key by itself
  if (Record* next = nextTabStop(tabOrder(f), focusedControl(f), *direction)) {
    setFocus(Control{next->name, next->index});
  }
  return true;
}

}  // namespace zivra
