// Showing and hiding the ongoing-calculation strip below the keys.
#pragma once

#include "platform/Platform.h"

namespace zivra {

// The strip never moves: the window grows to take it in or shrinks to leave it outside, by
// the strip's height and one key gap; then the menu item's check mark toggles.
void menPaagaaende_beraekning_Click(Platform& platform);

}  // namespace zivra
