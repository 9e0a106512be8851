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

// `from` mixed with `toward` in 255 steps: the first mix that contrasts at least `ratio` with
// `background`, or `toward` itself. One step moves the ratio by far less than the width of
// the disabled range, so the mix lands just above `ratio`.
Colour mixedToContrast(Colour from, Colour toward, Colour background, double ratio) {
  auto channel = [](Colour c, int shift) { return (c >> shift) & 0xFF; };
  for (int step = 0; step <= 255; ++step) {
    auto mix = [&](int shift) {
      return (channel(from, shift) * (255 - step) + channel(toward, shift) * step + 127) / 255;
    };
    const Colour mixed = rgb(mix(0), mix(8), mix(16));
    if (contrastRatio(mixed, background) >= ratio) return mixed;
  }
  return toward;
}

bool visible(Colour colour, Colour background) {
  return contrastRatio(colour, background) >= kMinimumVisibleContrast;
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

Colour captionColour(Colour text, Colour greyText, Colour face, bool enabled) {
  const Colour readable = readableTextColour(text, face);
  if (enabled) return readable;
  if (visible(greyText, face) && contrastRatio(greyText, face) < kMinimumTextContrast) {
    return greyText;
  }
  // The enabled caption contrasts at least 4.5 : 1, so the mix reaches 2.5 : 1 on the way.
  return mixedToContrast(face, readable, face, kFaintContrast);
}

Colour edgeColour(Colour edge, Colour face) {
  if (visible(edge, face)) return edge;
  const Colour far = contrastRatio(kBlack, face) >= contrastRatio(kWhite, face) ? kBlack : kWhite;
  return mixedToContrast(face, far, face, kFaintContrast);
}

}  // namespace zivra
