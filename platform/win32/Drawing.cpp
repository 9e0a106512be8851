#include "platform/win32/Drawing.h"

#include "platform/win32/Gdi.h"

namespace zivra {
namespace {

UINT horizontal(TextAlign align) {
  switch (align) {
    case TextAlign::Left: return DT_LEFT;
    case TextAlign::Right: return DT_RIGHT;
    case TextAlign::Center: return DT_CENTER;
  }
  return DT_LEFT;
}

void fill(HDC dc, const RECT& r, COLORREF colour) {
  Brush brush(CreateSolidBrush(colour));
  FillRect(dc, &r, brush.get());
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
  if (pressed) {
    FrameRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  } else {
    DrawEdge(dc, &r, EDGE_RAISED, BF_RECT);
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
  if (disabled) {
    // Greyed and embossed, readable on any background colour.
    RECT light = text;
    OffsetRect(&light, 1, 1);
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawTextW(dc, look.text.c_str(), length, &light, format);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  } else {
    SetTextColor(dc, look.fore);
  }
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
  RECT text = item.rcItem;
  InflateRect(&text, -2, 0);  // an edit box's margins
  Selected font(dc, look.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, look.fore);
  DrawTextW(dc, look.text.c_str(), static_cast<int>(look.text.size()), &text,
            horizontal(look.align) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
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
  Selected selected(dc, pen.get());
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
}

}  // namespace zivra
