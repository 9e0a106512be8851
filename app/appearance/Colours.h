// The background colours of the window and of the two key groups.
#pragma once

#include "app/appearance/Layout.h"
#include "platform/Platform.h"

namespace zivra {

inline constexpr ColourDialogFlags kColourDialogFlags =
    ColourDialogFlags::StartColour | ColourDialogFlags::FullOpen;
inline constexpr int kCancelErrorNumber = 32755;

// menBakgrund(index): 0 the window, 1 the digit keys, 2 the operator keys, each through the
// colour dialog; 3 back to the design colours.
void menBakgrund_Click(Platform& platform, const DesignMetrics& design, int index);

}  // namespace zivra
