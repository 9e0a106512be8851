// Readable text on any background: the WCAG 2 contrast ratio between two colours, and the rule
// every backend draws text by. Colours here are RGB values (red in the low byte), already
// resolved from any system-colour reference by the backend that draws them.
#pragma once

#include "platform/FormDef.h"

namespace zivra {

// Below this ratio a text is too faint to read (WCAG 2, success criterion 1.4.3).
inline constexpr double kMinimumTextContrast = 4.5;
// Below this ratio a caption or a line is no longer seen at all; a disabled caption stays
// between this and kMinimumTextContrast, so that it reads as greyed and is still there.
inline constexpr double kMinimumVisibleContrast = 1.5;
// What a caption or a line is brought to when its own colour is outside its range: well clear
// of both ends of the disabled range.
inline constexpr double kFaintContrast = 2.5;

// WCAG 2 relative luminance: 0 for black, 1 for white.
double relativeLuminance(Colour rgbColour);
// (lighter + 0.05) / (darker + 0.05): from 1 for equal colours to 21 for black on white.
double contrastRatio(Colour a, Colour b);
// The colour a text is drawn in on this background: its own (the theme's or the design's)
// while it contrasts at least 4.5 : 1, otherwise black or white, whichever contrasts more.
// The background itself is never changed.
Colour readableTextColour(Colour text, Colour background);

// A key's or a button's caption on its face. Enabled: readableTextColour. Disabled: the
// theme's grey text while it contrasts at least kMinimumVisibleContrast and less than
// kMinimumTextContrast with the face; otherwise the enabled caption mixed into the face until
// the mix contrasts kFaintContrast, so a disabled caption never reads as enabled and never
// vanishes, whatever colour the user gave the key.
Colour captionColour(Colour text, Colour greyText, Colour face, bool enabled);

// A line that marks an edge on a face (a key's bevel, a display's border): its own colour
// while it contrasts at least kMinimumVisibleContrast with the face; otherwise the face mixed
// toward black or white, whichever stands out more, until it contrasts kFaintContrast.
Colour edgeColour(Colour edge, Colour face);

}  // namespace zivra
