// Readable text on any background: the WCAG 2 contrast ratio between two colours, and the rule
// every backend draws text by. Colours here are RGB values (red in the low byte), already
// resolved from any system-colour reference by the backend that draws them.
#pragma once

#include "platform/FormDef.h"

namespace zivra {

// Below this ratio a text is too faint to read (WCAG 2, success criterion 1.4.3).
inline constexpr double kMinimumTextContrast = 4.5;

// WCAG 2 relative luminance: 0 for black, 1 for white.
double relativeLuminance(Colour rgbColour);
// (lighter + 0.05) / (darker + 0.05): from 1 for equal colours to 21 for black on white.
double contrastRatio(Colour a, Colour b);
// The colour a text is drawn in on this background: its own (the theme's or the design's)
// while it contrasts at least 4.5 : 1, otherwise black or white, whichever contrasts more.
// The background itself is never changed.
Colour readableTextColour(Colour text, Colour background);

}  // namespace zivra
