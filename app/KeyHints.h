// Which keyboard key types each calculator key, named as the keyboard in use labels it: the
// main keyboard follows the Swedish keys by place, so on another layout the key that subtracts
// is labelled otherwise ("/" on a US keyboard).
#pragma once

#include <functional>
#include <string>

namespace zivra {

// What the main-block key at this scan code (set 1) shows on the active layout, unshifted;
// empty when that is not known.
using KeyLabelOf = std::function<std::string(unsigned scanCode)>;

// The Swedish tooltip of the key with this index, such as "Tangent: - eller numeriska -".
std::string keyHint(int index, const KeyLabelOf& labelOf);

}  // namespace zivra
