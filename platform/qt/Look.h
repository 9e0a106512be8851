// How the Qt backend draws the window system's colours and fonts: system-colour references
// resolved to the palette, fonts with metric-compatible fallbacks, the colours of the keys and
// the displays, which they draw themselves, and the style sheet that makes a text box that
// takes typing show its background colour exactly.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <string_view>

#include "platform/FormDef.h"
#include "platform/qt/FittedLineEdit.h"
#include "platform/qt/KeyButton.h"

class QPalette;

namespace zivra {

// The colour a colour value stands for: an RGB value as it is (red in the low byte), a
// system-colour reference as the palette's colour for that role.
QColor resolveColour(Colour colour, const QPalette& palette);

// The colour value of an RGB colour, red in the low byte.
Colour toColour(const QColor& colour);

// The colour a text is drawn in on that background: its own unless that is too faint to read
// (platform/common/Contrast.h).
QColor readableText(const QColor& text, const QColor& background);

// The face at that size in points; where the face is not installed, a font with the same
// metrics takes its place (Arial: Liberation Sans).
QFont makeFont(std::string_view face, double points);

// How a key draws itself in these colours: the border in the palette's mid shade, the focus
// in its highlight and a disabled caption in its disabled button text, each unless it would
// vanish on the face or, for the caption, read as enabled (platform/Contrast.h).
KeyLook keyLook(const QColor& back, const QColor& fore, const QPalette& palette);

// How a display that the program writes draws itself: the sunk border in the palette's mid
// shade, or a shade that is seen on the display's background where that one is not.
TextBoxLook textBoxLook(const QColor& back, const QColor& fore, const QPalette& palette);

// A style sheet that sets a text box's background, text colour and border, so that the colour
// drawn is exactly the one asked for (a style's palette gradient would lighten it).
QString textBoxStyleSheet(const QColor& back, const QColor& fore, const QPalette& palette);

}  // namespace zivra
