// Which values the window system takes as a background colour: an RGB value from 0 to
// &HFFFFFF, or &H80000000 plus the index of a colour in the system's colour table (the
// Windows table, 0 to 30, has no colour 25). Every backend refuses any other value as an
// invalid property value, as Windows does, so that a stored -1 cannot paint the window black
// and be saved back.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Platform.h"

namespace zivra {

// The window system's error number for a property value it does not take.
inline constexpr int kInvalidPropertyValue = 380;

constexpr bool isValidColour(Colour c) {
  const auto bits = static_cast<std::uint32_t>(c);
  if (bits <= 0xFFFFFFu) return true;
  if ((bits & 0xFFFFFF00u) != 0x80000000u) return false;
  const std::uint32_t index = bits & 0xFFu;
  constexpr std::uint32_t kLastSystemColour = 30;
  constexpr std::uint32_t kNoSuchSystemColour = 25;
  return index <= kLastSystemColour && index != kNoSuchSystemColour;
}

// Throws PlatformError when the colour is not one the window system takes.
inline void requireValidColour(Colour c) {
  if (!isValidColour(c)) {
    throw PlatformError(kInvalidPropertyValue,
                        "invalid property value: " + std::to_string(c) + " is no colour");
  }
}

}  // namespace zivra
