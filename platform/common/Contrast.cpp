#include "platform/common/Contrast.h"

#include <algorithm>
#include <cmath>

namespace zivra {
namespace {

// One sRGB channel, 0 to 255, as linear light.
double linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Colour rgbColour) {
  const int r = rgbColour & 0xFF;
  const int g = (rgbColour >> 8) & 0xFF;
  const int b = (rgbColour >> 16) & 0xFF;
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

double contrastRatio(Colour a, Colour b) {
  const double la = relativeLuminance(a);
  const double lb = relativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Colour readableTextColour(Colour text, Colour background) {
  if (contrastRatio(text, background) >= kMinimumTextContrast) return text;
  return contrastRatio(kBlack, background) >= contrastRatio(kWhite, background) ? kBlack : kWhite;
}

}  // namespace zivra
