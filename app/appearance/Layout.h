// Scaling the main window to a font size: the design metrics taken at start-up, the layout
// for a size, and the font-size menu.
#pragma once

#include <cstdint>

#include "platform/Platform.h"

namespace zivra {

struct DesignMetrics {
  std::int32_t OrigKnappBredd = 0;
  std::int32_t OrigTextBredd = 0;
  std::int32_t OrigTextHoejd = 0;
  std::int32_t OrigResultatBredd = 0;
  std::int32_t OrigResultatHoejd = 0;
  std::int32_t Marginal = 0;
  std::int32_t OrigTeckenstorlek = 0;
  Colour OrigBakgrund = 0;
  Colour OrigKnappBakgrund = 0;
};

inline constexpr std::int16_t kMinFontSize = 16;
inline constexpr std::int16_t kMaxFontSize = 48;

// Reads the design metrics from the controls as they were created.
DesignMetrics SparaOriginal(const Platform& platform);

// Lays the main window out for `size` points and sizes the window to fit.
void AendraStorlek(Platform& platform, const DesignMetrics& orig, std::int32_t size);

// The font size that menTstrl(index) chooses, from the current size.
std::int16_t fontSizeForMenu(int index, std::int16_t current);

// Enables the six font-size items for the current size, as the "Inställning" menu opens.
void enableFontSizeMenu(Platform& platform, std::int16_t current);

}  // namespace zivra
