#include "platform/win32/Drawing.h"

#include <algorithm>

#include "platform/common/Contrast.h"
#include "platform/win32/Gdi.h"

namespace zivra {
namespace {

UINT horizontal(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return DT_LEFT;
    case TextAlign::Right: return DT_RIGHT;
    case TextAlign::Center: return DT_CENTER;
  }
  // Reached only for a value outside the three enumerators.
  return DT_LEFT;
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
  Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.get());
}

// What the strip can show, to be seen whole: the digits and signs of a calculation, its comma,
// whose tail reaches below the baseline, the error text "Felaktig beräkning" with its g's, and
// j and p, which go deeper than g in some faces.
constexpr wchar_t kReach[] = L"0123456789,+-*/=EFelaktigberäkningjp";

// How far that text's ink reaches above and below the baseline in the selected font, in
// pixels, from the glyphs' outlines.
struct Reach {
  int above = 0;
  int below = 0;
  int height() const { return above + below; }
};

Reach reachOf(HDC dc) {
  Reach reach;
  const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
  bool measured = false;
  for (const wchar_t* c = kReach; *c; ++c) {
    GLYPHMETRICS glyph{};
    if (GetGlyphOutlineW(dc, *c, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) {
      continue;
    }
    measured = true;
    reach.above = std::max(reach.above, static_cast<int>(glyph.gmptGlyphOrigin.y));
    reach.below = std::max(reach.below, static_cast<int>(glyph.gmBlackBoxY) -
                                            static_cast<int>(glyph.gmptGlyphOrigin.y));
  }
  if (!measured) {
    // A font without outlines: its ascent less the room for accents, and its descent.
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    reach = {metrics.tmAscent - metrics.tmInternalLeading, metrics.tmDescent};
  }
  return reach;
}

// Left free inside the box: a row above the text and one below it, so that no glyph touches
// the sunken edge.
constexpr int kSpare = 2;

// The same face as `font`, made just small enough that the text's reach fits `room` rows, or
// none when it fits as it is. Selects what it measures into dc and leaves `font` selected.
Font fittedFont(HDC dc, HFONT font, int room) {
  Font fitted;
  if (room <= 0 || reachOf(dc).height() <= room) return fitted;
  LOGFONTW face{};
  if (GetObjectW(font, sizeof(face), &face) == 0) return fitted;
  const int tall = reachOf(dc).height();
  // In proportion first, then a pixel at a time while hinting keeps it too tall.
  int height = std::max(1, static_cast<int>(std::abs(face.lfHeight)) * room / tall);
  for (; height >= 1; --height) {
    face.lfHeight = -height;
    fitted = Font(CreateFontIndirectW(&face));
    if (!fitted) break;
    Selected trial(dc, fitted.get());
    if (reachOf(dc).height() <= room) break;
  }
  return fitted;
}

COLORREF asColorref(Colour c) {
  return static_cast<COLORREF>(c);
}

// A system colour that marks an edge, kept seen on the face (platform/Contrast.h).
COLORREF edgeOn(int systemColour, COLORREF face) {
  return asColorref(
      edgeColour(static_cast<Colour>(GetSysColor(systemColour)), static_cast<Colour>(face)));
}

// One pixel of border: the upper and left lines in one colour, the lower and right ones in
// another, as DrawEdge draws each of its two rings.
void ring(HDC dc, const RECT& r, COLORREF upperLeft, COLORREF lowerRight) {
  fill(dc, {r.left, r.top, r.right - 1, r.top + 1}, upperLeft);
  fill(dc, {r.left, r.top, r.left + 1, r.bottom - 1}, upperLeft);
  fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, lowerRight);
  fill(dc, {r.right - 1, r.top, r.right, r.bottom}, lowerRight);
}

}  // namespace

void drawKey(const DRAWITEMSTRUCT& item, const Look& look, bool framed) {
  HDC dc = item.hDC;
  RECT r = item.rcItem;
  const bool pressed = (item.itemState & ODS_SELECTED) != 0;
  const bool disabled = (item.itemState & ODS_DISABLED) != 0;
  const bool focused = (item.itemState & ODS_FOCUS) != 0;
  if (framed) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_WINDOWFRAME));
    InflateRect(&r, -1, -1);
  }
  fill(dc, r, look.back);
  // The raised edge in DrawEdge's system colours, each dark one kept seen on the face: on a
  // black face, or in a scheme whose shadows are the face's colour, the key keeps its outline.
  if (pressed) {
    Brush shadow(CreateSolidBrush(edgeOn(COLOR_BTNSHADOW, look.back)));
    FrameRect(dc, &r, shadow.get());
  } else {
    ring(dc, r, GetSysColor(COLOR_3DLIGHT), edgeOn(COLOR_3DDKSHADOW, look.back));
    RECT inner = r;
    InflateRect(&inner, -1, -1);
    ring(dc, inner, GetSysColor(COLOR_3DHILIGHT), edgeOn(COLOR_3DSHADOW, look.back));
  }

  RECT text = r;
  InflateRect(&text, -2, -2);
  if (pressed) OffsetRect(&text, 1, 1);
  Selected font(dc, look.font);
  SetBkMode(dc, TRANSPARENT);
  // Access letters are underlined while the keyboard is in use.
  const UINT format =
      DT_CENTER | DT_VCENTER | DT_SINGLELINE | ((item.itemState & ODS_NOACCEL) ? DT_HIDEPREFIX : 0);
  const int length = static_cast<int>(look.text.size());
  // Greyed, faint but there on any face: the system's grey text where that is neither too
  // strong nor too weak on this face (platform/Contrast.h). No embossed highlight: on a dark
  // face it drew a second, bright caption that read as enabled.
  SetTextColor(dc, asColorref(captionColour(static_cast<Colour>(look.fore),
                                            static_cast<Colour>(GetSysColor(COLOR_GRAYTEXT)),
                                            static_cast<Colour>(look.back), !disabled)));
  DrawTextW(dc, look.text.c_str(), length, &text, format);

  if (focused && !(item.itemState & ODS_NOFOCUSRECT)) {
    RECT dots = r;
    InflateRect(&dots, -3, -3);
    DrawFocusRect(dc, &dots);
  }
}

void drawTextBox(const DRAWITEMSTRUCT& item, const Look& look) {
  HDC dc = item.hDC;
  fill(dc, item.rcItem, look.back);
  Selected font(dc, look.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.fore);
  const int length = static_cast<int>(look.text.size());
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  const RECT& box = item.rcItem;
  if (metrics.tmHeight <= box.bottom - box.top) {
    RECT text = box;
    InflateRect(&text, -2, 0);  // an edit box's margins
    DrawTextW(dc, look.text.c_str(), length, &text,
              horizontal(look.align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    return;
  }
  // The line is taller than the box, as the strip's is at every size (the box grows with the
  // font): no inner margins, and the same face made just small enough that the digits, the
  // comma's tail and the descenders all fit, in the middle of the box.
  const int rows = static_cast<int>(box.bottom - box.top);
  const Font fitted = fittedFont(dc, look.font, rows - kSpare);
  Selected shown(dc, fitted ? fitted.get() : look.font);
  const Reach reach = reachOf(dc);
  const int baseline =
      static_cast<int>(box.top) + std::max(0, (rows - reach.height()) / 2) + reach.above;
  UINT align = TA_LEFT;
  int x = box.left;
  if (look.align == TextAlign::Right) {
    align = TA_RIGHT;
    x = box.right;
  } else if (look.align == TextAlign::Center) {
    align = TA_CENTER;
    x = (box.left + box.right) / 2;
  }
  const UINT previous = SetTextAlign(dc, align | TA_BASELINE | TA_NOUPDATECP);
  ExtTextOutW(dc, x, baseline, ETO_CLIPPED, &box, look.text.c_str(), static_cast<UINT>(length),
              nullptr);
  SetTextAlign(dc, previous);
}

void drawLabel(const DRAWITEMSTRUCT& item, const Look& look) {
  HDC dc = item.hDC;
  fill(dc, item.rcItem, look.back);
  RECT text = item.rcItem;
  Selected font(dc, look.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.fore);
  DrawTextW(dc, look.text.c_str(), static_cast<int>(look.text.size()), &text,
            horizontal(look.align) | DT_TOP | DT_WORDBREAK | DT_NOPREFIX);
}

void drawLine(HDC dc, POINT from, POINT to, COLORREF colour, int width) {
  Pen pen(CreatePen(PS_SOLID, width, colour));
  // Declared after the pen, so it is destroyed first: the pen is out of the device context before
  // it is deleted.
  Selected selected(dc, pen.get());
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace zivra
