// Scaling the main window to a font size: the design metrics taken at start-up, the layout
// for a size, and the font-size menu.
#pragma once

#include <array>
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

// The items of the font-size menu, menTstrl(0) onwards in index order: a fixed size, or a step
// of one point up or down from the current size. The window definition has one item for each.
struct FontSizeItem {
  std::int16_t size;  // 0: a step
  std::int16_t step;
};
inline constexpr std::array<FontSizeItem, 6> kFontSizeItems{{
    {16, 0},
    {24, 0},
    {32, 0},
    {48, 0},
    {0, 1},
    {0, -1},
}};

// The font size that menTstrl(index) chooses, from the current size.
std::int16_t fontSizeForMenu(int index, std::int16_t current);

// Enables each font-size item that would change the current size, as the "Inställning" menu
// opens: a fixed size other than the current one, a step that stays within the range.
void enableFontSizeMenu(Platform& platform, std::int16_t current);

}  // namespace zivra
