// How the owner-drawn controls look: the keys and other push buttons, the two displays and
// the labels, and lines.
#pragma once

#include <windows.h>

#include <string>

#include "platform/FormDef.h"

namespace zivra {

struct Look {
  COLORREF back = 0;
  COLORREF fore = 0;
  HFONT font = nullptr;
  std::wstring text;
  TextAlign align = TextAlign::Center;
};

// The colour a text is drawn in on that background: its own unless that is too faint to read
// (platform/common/Contrast.h).
COLORREF readableOn(COLORREF text, COLORREF background);

// A raised button in exactly its background colour, sunk while pressed, with a dark frame
// while it has the focus (or is the default button) and a dotted focus rectangle.
void drawKey(const DRAWITEMSTRUCT& item, const Look& look, bool framed);
// A one-line text on its background, inside the sunken border the window draws around it.
// When the font's line is taller than the box, as the strip's is, the text has no inner
// margins and is drawn in the same face made just small enough that the digits, the comma's
// tail and the descenders of g, j and p stand whole in the middle of the box.
void drawTextBox(const DRAWITEMSTRUCT& item, const Look& look);
// A text that wraps at word boundaries, from the top.
void drawLabel(const DRAWITEMSTRUCT& item, const Look& look);
void drawLine(HDC dc, POINT from, POINT to, COLORREF colour, int width);

}  // namespace zivra
