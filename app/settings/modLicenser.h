// The per-user settings: font size, window position, strip and colours, and the current font
// size that the layout and the menu share.
#pragma once

#include <cstdint>

#include "app/settings/SettingsTable.h"
#include "platform/Platform.h"

namespace zivra {

struct modLicenser {
  std::int16_t Teckenstorlek = 16;

  // Writes every value of kSettings from the main window as it is now. A failing store throws
  // PlatformError; values written before it stay written.
  void SparaInstaellningar(Platform& platform) const;

  // Applies the stored colours and strip setting, sets Teckenstorlek, and hands back the
  // stored position (-1 for an edge that is not stored or not usable).
  void HaemtaInstaellningar(Platform& platform, std::int32_t& Vaenster, std::int32_t& Topp,
                            Colour StdBakgrund, Colour StdKnappBakgrund);
};

}  // namespace zivra
