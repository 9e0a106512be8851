// The calculator's strip on a real window at the screen's resolution, under Wine on a virtual
// display (tests/scripts/windows-check.sh runs it once for each of 96, 120, 144 and 192 DPI,
// set as Wine's LogPixels): at every size from 16 to 48 points its text stands whole
// (StripInk.h), read back from the window's own pixels.
//   win32_strip_test.exe DPI
#include <windows.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/tests/Checks.h"
#include "platform/win32/tests/StripInk.h"

namespace {

using zivra::win32test::check;
using zivra::win32test::Rows;

struct Run {
  zivra::Win32Platform* p = nullptr;
  zivra::frmZivra* form = nullptr;
  int dpi = 96;
  bool done = false;
  int waits = 0;
};
Run g_run;

// The child window that shows `text`, found by its text.
HWND childShowing(HWND parent, const std::wstring& text) {
  struct Search {
    std::wstring text;
    HWND found = nullptr;
  } search{text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM data) -> BOOL {
        auto* s = reinterpret_cast<Search*>(data);
        wchar_t shown[256] = {};
        GetWindowTextW(child, shown, 256);
        if (s->text == shown) {
          s->found = child;
          return FALSE;
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The strip shows `text`, drawn at once; the rows of ink in its client area, as on the screen.
Rows shown(HWND strip, const wchar_t* text) {
  g_run.p->setText(zivra::kTxtResultat, zivra::narrow(text));
  RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  RECT client;
  GetClientRect(strip, &client);
  const int width = client.right;
  const int height = client.bottom;
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB};
  void* bits = nullptr;
  HDC screen = GetDC(strip);
  HDC copy = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateDIBSection(copy, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, width, height, screen, 0, 0, SRCCOPY);
  GdiFlush();
  const Rows rows =
      zivra::win32test::inkRows(static_cast<const std::uint32_t*>(bits), width, client);
  SelectObject(copy, old);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(strip, screen);
  return rows;
}

void CALLBACK step(HWND, UINT, UINT_PTR timer, DWORD) {
  if (g_run.done) return;
  zivra::Win32Platform& p = *g_run.p;
  HWND window = p.window(zivra::kForm.name);
  // The strip shown (whatever the settings stored), its text (the window text colour, black)
  // on white, at 16 points. The window's pixels can be read once the display shows it (until
  // then a copy of them is black): the strip, empty and white, is waited for, up to 20 s.
  const zivra::Control stripItem{"menPaagaaende_beraekning"};
  if (!p.checked(stripItem)) g_run.form->Click(stripItem);
  if (g_run.waits == 0) g_run.form->Click(zivra::Control{"menTstrl", 0});
  p.setBackColor(zivra::kTxtResultat, zivra::rgb(255, 255, 255));
  p.setText(zivra::kTxtResultat, "strip to find");
  HWND strip = childShowing(window, L"strip to find");
  if (!strip || shown(strip, L"").height() > 0) {
    if (++g_run.waits < 100) return;
    check(false, "the strip's window shows on the display");
  }
  KillTimer(nullptr, timer);
  g_run.done = true;
  check(p.twipsPerPixelY() == 1440.0f / static_cast<float>(g_run.dpi),
        "the screen has the resolution asked for:",
        std::to_string(1440.0f / p.twipsPerPixelY()) + " DPI, not " + std::to_string(g_run.dpi));
  check(strip != nullptr, "the strip's window is found");
  for (int points = 16; strip && points <= 48; ++points) {
    if (points > 16) g_run.form->Click(zivra::Control{"menTstrl", 4});  // one step up
    RECT client;
    GetClientRect(strip, &client);
    const std::string at = std::to_string(points) + " points at " + std::to_string(g_run.dpi) +
                           " DPI on the real window";
    // The box keeps the layout's height, less the sunken edge.
    const int expected =
        static_cast<int>(std::lround(285.0 * points / 16 * g_run.dpi / 1440.0)) - 4;
    check(std::abs(client.bottom - expected) <= 1, "the strip's box has the layout's height at",
          at + ": " + std::to_string(client.bottom) + " rows");
    zivra::win32test::checkStripText([strip](const wchar_t* text) { return shown(strip, text); }, 0,
                                     client.bottom, at);
  }
  p.unload(zivra::kForm);
}

}  // namespace

int main(int argc, char* argv[]) {
  // As zivra.exe's manifest asks: the window works in the screen's own pixels.
  SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
  zivra::Win32Platform platform{"Zivra"};
  zivra::frmZivra form(platform);
  g_run = Run{&platform, &form, argc > 1 ? std::atoi(argv[1]) : 96, false};
  SetTimer(nullptr, 0, 200, &step);
  platform.run(zivra::frmZivra::definition(), form);
  check(g_run.done, "the strip was drawn");
  return zivra::win32test::finish("win32 strip");
}
