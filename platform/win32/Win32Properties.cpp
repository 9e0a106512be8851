// Drawing the form model's records on their windows and menu items. Lengths are twips; a window
// is placed by rounding its edges to pixels, so neighbours tile without gaps.
#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <cmath>

#include "platform/common/FrameOnScreen.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"

namespace zivra {
int Win32Platform::pixels(double twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}

COLORREF Win32Platform::resolve(Colour colour) const {
  if (isSystemColour(colour)) return GetSysColor(systemColourIndex(colour));
  // The same byte order as a COLORREF: red in the low byte.
  return static_cast<COLORREF>(colour & 0xFFFFFF);
}

void Win32Platform::drawChecked(const Record& r) {
  if (const Part* p = part(r); p && r.role == Record::Role::Menu) {
    CheckMenuItem(p->parentMenu, p->menuPosition,
                  MF_BYPOSITION | (r.checked ? MF_CHECKED : MF_UNCHECKED));
  }
}

void Win32Platform::drawFocus(const Record& r) {
  const HWND hwnd = hwndOf(r);
  if (!hwnd) return;
  if (OpenForm* f = form(r.form)) part(*f)->lastFocus = hwnd;
  SetFocus(hwnd);
}

// The outer size that the layout sets counts a one-pixel border, a caption and a menu bar of
// the heights that frameMetrics reports; the real frame of a tool window is thicker. The
// window is sized so that its client area is what the layout counted, and so holds exactly
// the laid-out controls.
void Win32Platform::drawFormGeometry(const Record& r) const {
  const Part* p = part(r);
  if (!p || !p->hwnd) return;
  const bool hasMenu = GetMenu(p->hwnd) != nullptr;
  const FrameMetrics metrics = frameMetrics();
  const int border = metrics.border;
  const int bars = 2 * border + metrics.caption + (hasMenu ? metrics.menuBar : 0);
  RECT frame{0, 0, std::max(1, pixels(r.width) - 2 * border), std::max(1, pixels(r.height) - bars)};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(p->hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(p->hwnd, GWL_EXSTYLE));
  AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // A window placed wholly off the screen stays wholly off with its thicker frame. A window
  // whose laid-out outer size lies on its monitor is wholly on it with its thicker frame too:
  // placed at the right or bottom edge, the frame touches that edge rather than standing a
  // few pixels beyond it.
  int left = pixels(r.left);
  int top = pixels(r.top);
  const int right = pixels(static_cast<double>(r.left) + r.width);
  const int bottom = pixels(static_cast<double>(r.top) + r.height);
  // The monitor that holds most of the laid-out window, or the nearest one.
  const RECT laidOut{left, top, right, bottom};
  MONITORINFO monitor{.cbSize = sizeof(MONITORINFO)};
  if (!GetMonitorInfoW(MonitorFromRect(&laidOut, MONITOR_DEFAULTTONEAREST), &monitor)) {
    monitor.rcMonitor = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
  }
  const RECT& area = monitor.rcMonitor;
  if (static_cast<double>(r.left) + r.width <= 0) {
    left = -width;
  } else {
    left = frameStartOnScreen(left, right, width, area.left, area.right);
  }
  if (static_cast<double>(r.top) + r.height <= 0) {
    top = -height;
  } else {
    top = frameStartOnScreen(top, bottom, height, area.top, area.bottom);
  }
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!r.positioned) flags |= SWP_NOMOVE;
  if (r.positioned) p->placed = {left, top};
  SetWindowPos(p->hwnd, nullptr, left, top, width, height, flags);
}

void Win32Platform::drawGeometry(const Record& r) {
  if (r.role == Record::Role::Form) return drawFormGeometry(r);
  if (r.role != Record::Role::Control) return;
  if (r.kind == ControlKind::Line) {
    // A line has no window: its container draws it.
    HWND container = window(r.form);
    if (const Record* frame = find(Control{r.container}); !r.container.empty() && frame) {
      container = hwndOf(*frame);
    }
    if (container) InvalidateRect(container, nullptr, TRUE);
    return;
  }
  const HWND hwnd = hwndOf(r);
  if (!hwnd) return;
  const int left = pixels(r.left);
  const int top = pixels(r.top);
  const int right = pixels(static_cast<double>(r.left) + r.width);
  const int bottom = pixels(static_cast<double>(r.top) + r.height);
  const int width = std::max(0, right - left);
  const int height = std::max(0, bottom - top);
  // The form sets a control's place again and again while it loads and lays out its keys; a
  // move to where the window already is would only repaint it.
  RECT now{};
  GetWindowRect(hwnd, &now);
  MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&now), 2);
  if (now.left == left && now.top == top && now.right - now.left == width &&
      now.bottom - now.top == height) {
    return;
  }
  MoveWindow(hwnd, left, top, width, height, TRUE);
}

void Win32Platform::drawLook(const Record& r) {
  Part* p = part(r);
  if (!p) return;
  p->brush.reset(CreateSolidBrush(resolve(r.back)));
  if (r.role == Record::Role::Control && r.kind == ControlKind::Line) return drawGeometry(r);
  if (p->hwnd) InvalidateRect(p->hwnd, nullptr, TRUE);
}

void Win32Platform::drawFont(const Record& r) {
  Part* p = part(r);
  if (r.role != Record::Role::Control || !p || !p->hwnd) return;
  const DrawnFont drawn = drawnFont(r);
  const double points = drawn.points;
  const std::wstring face = widen(drawn.face);
  const int height = -static_cast<int>(std::lround(points * dpi_ / 72.0));
  // Each control is given its font when it is made and again by the form's Load: the same
  // font asked for again is kept.
  if (p->hfont && p->fontHeight == height && p->fontFace == face) return;
  Font font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
  SendMessageW(p->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  // The old font goes only once the control draws with the new one.
  p->hfont = std::move(font);
  p->fontHeight = height;
  p->fontFace = face;
  InvalidateRect(p->hwnd, nullptr, TRUE);
}

void Win32Platform::drawText(const Record& r) {
  const Part* p = part(r);
  if (!p) return;
  const std::wstring shown = widen(r.text);
  switch (r.role) {
    case Record::Role::Form:
      if (p->hwnd) SetWindowTextW(p->hwnd, shown.c_str());
      break;
    case Record::Role::Menu: {
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_STRING;
      info.dwTypeData = const_cast<wchar_t*>(shown.c_str());
      SetMenuItemInfoW(p->parentMenu, p->menuPosition, TRUE, &info);
      if (HWND w = window(r.form)) DrawMenuBar(w);
      break;
    }
    case Record::Role::Control:
      // The window keeps the text too, for whatever reads windows' texts (screen readers).
      if (p->hwnd) {
        SetWindowTextW(p->hwnd, shown.c_str());
        InvalidateRect(p->hwnd, nullptr, TRUE);
        screenReader_->textShown(p->hwnd, r.text);
      }
      break;
  }
}

void Win32Platform::drawEnabled(const Record& r) {
  const Part* p = part(r);
  if (!p) return;
  if (r.role == Record::Role::Menu) {
    EnableMenuItem(p->parentMenu, p->menuPosition,
                   MF_BYPOSITION | (r.enabled ? MF_ENABLED : MF_GRAYED));
    const OpenForm* f = form(r.form);
    if (f && p->parentMenu == part(*f)->menuBar) DrawMenuBar(window(r.form));
  } else if (p->hwnd) {
    EnableWindow(p->hwnd, r.enabled ? TRUE : FALSE);
  }
}

void Win32Platform::copyIcon(Control from, Control to) {
  const Part* source = part(get(from));
  const HICON icon = source ? source->icon : nullptr;
  const HICON smallIcon = source && source->smallIcon ? source->smallIcon : icon;
  Record& r = at(to);
  Part* p = part(r);
  if (!p) return;
  p->icon = icon;
  p->smallIcon = smallIcon;
  if (!p->hwnd) return;
  if (r.role == Record::Role::Form) {
    SendMessageW(p->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(p->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    return;
  }
  if (r.kind == ControlKind::Picture) {
    SendMessageW(p->hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    fitPictureToIcon(r);
  }
}

void Win32Platform::setTopmost(Control formControl) {
  // Neither moved nor sized (flags 3). The result is not looked at: a window that cannot be
  // made topmost works all the same.
  if (HWND w = window(formControl.name)) {
    SetWindowPos(w, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  }
}

}  // namespace zivra
