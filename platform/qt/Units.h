// Texts and lengths between the form model and Qt: UTF-8 texts as QStrings, twips as pixels.
#pragma once

#include <QString>
#include <cmath>
#include <string_view>

namespace zivra {

inline QString qs(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The nearest whole pixel.
inline int pixels(double twips, double twipsPerPixel) {
  return static_cast<int>(std::lround(twips / twipsPerPixel));
}

}  // namespace zivra
