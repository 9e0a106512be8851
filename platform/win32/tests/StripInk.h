// What the Windows checks of the strip share: the rows of ink in a 32-bit image of the strip,
// and the checks that its text stands whole in its box: the digits, the comma's tail and the
// descenders of g, j and p.
#pragma once

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/win32/Text.h"
#include "platform/win32/tests/Checks.h"

namespace zivra::win32test {

// The first and last rows that hold ink; top > bottom when there is none.
struct Rows {
  int top = 1;
  int bottom = 0;
  int height() const { return bottom - top + 1; }
};

// Rows of a 32-bit image, within `area`, with pixels clearly darker than the white
// background (a thin stroke, as the comma's tail, is smoothed to grey).
inline Rows inkRows(const std::uint32_t* pixels, int stride, const RECT& area) {
  Rows rows;
  bool any = false;
  for (int y = area.top; y < area.bottom; ++y) {
    bool ink = false;
    for (int x = area.left; x < area.right && !ink; ++x) {
      const std::uint32_t p = pixels[y * stride + x];
      ink = ((p & 0xFF) + ((p >> 8) & 0xFF) + ((p >> 16) & 0xFF)) / 3 < 200;
    }
    if (!ink) continue;
    if (!any) rows.top = y;
    rows.bottom = y;
    any = true;
  }
  return rows;
}

// The strip's box spans rows `top` to `bottom` - 1; `drawn` shows a text in it, black on
// white, and gives the rows of ink inside the box. Whole: no ink on the box's first or last
// row, where a cut glyph would end; the digits fill most of the box; the comma's tail reaches
// below the digits' baseline and below a full stop in its place; the descenders go well below
// the baseline. `at` names the size and resolution in each failure.
inline void checkStripText(const std::function<Rows(const wchar_t*)>& drawn, int top, int bottom,
                           const std::string& at) {
  const std::string where =
      at + ", box rows " + std::to_string(top) + " to " + std::to_string(bottom - 1);
  const Rows digits = drawn(L"0123456789");
  check(digits.height() >= 0.6 * (bottom - top), "the digits fill most of the strip at", where);
  const int baseline = digits.bottom;
  for (const wchar_t* text :
       {L"0123456789", L"1,5*2", L"Felaktig ber\u00E4kning", L"jjj ppp", L"-1,234568E+07"}) {
    const Rows rows = drawn(text);
    check(rows.height() > 0 && rows.top > top && rows.bottom < bottom - 1,
          "the strip's text shows whole:",
          narrow(text) + ", " + where + ": ink on rows " + std::to_string(rows.top) + " to " +
              std::to_string(rows.bottom));
  }
  const Rows comma = drawn(L"1,5*2");
  const Rows stop = drawn(L"1.5*2");
  const double tail = std::max(1.0, 0.08 * digits.height());
  check(comma.bottom - baseline >= tail && comma.bottom - stop.bottom >= tail,
        "the comma's tail shows below the baseline at",
        where + ": baseline " + std::to_string(baseline) + ", comma to " +
            std::to_string(comma.bottom) + ", full stop to " + std::to_string(stop.bottom));
  for (const wchar_t* text : {L"Felaktig ber\u00E4kning", L"jjj ppp"}) {
    const Rows rows = drawn(text);
    check(rows.bottom - baseline >= 0.15 * digits.height(),
          "the descenders show:", narrow(text) + ", " + where);
  }
}

}  // namespace zivra::win32test
