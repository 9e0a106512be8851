// Properties of controls, menu items and forms: kept exactly as set, then drawn. Lengths are
// twips; a window is placed by rounding its edges to pixels, so neighbours tile without gaps.
#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <cmath>

#include "platform/ColourCheck.h"
#include "platform/Contrast.h"
#include "platform/win32/Drawing.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"

namespace zivra {
namespace {

// Controls without a font of their own take the forms' default font.
constexpr std::string_view kDefaultFace = "MS Sans Serif";
constexpr double kDefaultPoints = 8.25;

// One edge of a window whose real frame is `frame` pixels long where the layout counted less:
// when the laid-out window runs from `start` to `end` within the screen, the real one does
// too, shifted back from the far edge as far as its extra length needs.
int keptOnScreen(int start, int end, int frame, int screen) {
  if (start < 0 || end > screen) return start;
  return std::max(0, std::min(start, screen - frame));
}

}  // namespace

COLORREF readableOn(COLORREF text, COLORREF background) {
  // A COLORREF has red in the low byte, as a colour value does.
  return static_cast<COLORREF>(
      readableTextColour(static_cast<Colour>(text), static_cast<Colour>(background)));
}

int Win32Platform::pixels(double twips) const {
  return static_cast<int>(std::lround(twips / twipsPerPixelY()));
}

COLORREF Win32Platform::resolve(Colour colour) const {
  if (isSystemColour(colour)) return GetSysColor(systemColourIndex(colour));
  // The same byte order as a COLORREF: red in the low byte.
  return static_cast<COLORREF>(colour & 0xFFFFFF);
}

// The outer size that the layout sets counts a one-pixel border, a caption and a menu bar of
// the heights that frameMetrics reports; the real frame of a tool window is thicker. The
// window is sized so that its client area is what the layout counted, and so holds exactly
// the laid-out controls.
void Win32Platform::applyFormGeometry(const Props& p) const {
  if (!p.hwnd) return;
  const bool hasMenu = GetMenu(p.hwnd) != nullptr;
  const FrameMetrics metrics = frameMetrics();
  const int border = metrics.border;
  const int bars = 2 * border + metrics.caption + (hasMenu ? metrics.menuBar : 0);
  RECT frame{0, 0, std::max(1, pixels(p.width) - 2 * border), std::max(1, pixels(p.height) - bars)};
  const auto style = static_cast<DWORD>(GetWindowLongPtrW(p.hwnd, GWL_STYLE));
  const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(p.hwnd, GWL_EXSTYLE));
  AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
  const int width = frame.right - frame.left;
  const int height = frame.bottom - frame.top;
  // A window placed wholly off the screen stays wholly off with its thicker frame. A window
  // whose laid-out outer size lies on the screen is wholly on it with its thicker frame too:
  // placed at the right or bottom edge, the frame touches that edge rather than standing a
  // few pixels beyond it.
  int left = pixels(p.left);
  int top = pixels(p.top);
  if (static_cast<double>(p.left) + p.width <= 0) {
    left = -width;
  } else {
    left = keptOnScreen(left, pixels(static_cast<double>(p.left) + p.width), width,
                        GetSystemMetrics(SM_CXSCREEN));
  }
  if (static_cast<double>(p.top) + p.height <= 0) {
    top = -height;
  } else {
    top = keptOnScreen(top, pixels(static_cast<double>(p.top) + p.height), height,
                       GetSystemMetrics(SM_CYSCREEN));
  }
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (!p.positioned) flags |= SWP_NOMOVE;
  if (p.positioned) p.placed = {left, top};
  SetWindowPos(p.hwnd, nullptr, left, top, width, height, flags);
}

void Win32Platform::applyGeometry(const Props& p) const {
  if (p.role == Props::Role::Form) return applyFormGeometry(p);
  if (p.role != Props::Role::Control) return;
  if (p.kind == ControlKind::Line) {
    // A line has no window: its container draws it.
    auto form = forms_.find(p.form);
    HWND container = nullptr;
    if (form != forms_.end() && form->second->window) container = form->second->window->hwnd();
    if (auto it = props_.find({p.container, -1}); !p.container.empty() && it != props_.end()) {
      container = it->second.hwnd;
    }
    if (container) InvalidateRect(container, nullptr, TRUE);
    return;
  }
  if (!p.hwnd) return;
  const int left = pixels(p.left);
  const int top = pixels(p.top);
  const int right = pixels(static_cast<double>(p.left) + p.width);
  const int bottom = pixels(static_cast<double>(p.top) + p.height);
  MoveWindow(p.hwnd, left, top, std::max(0, right - left), std::max(0, bottom - top), TRUE);
}

void Win32Platform::applyLook(Props& p) const {
  p.brush.reset(CreateSolidBrush(resolve(p.back)));
  if (p.role == Props::Role::Control && p.kind == ControlKind::Line) return applyGeometry(p);
  if (p.hwnd) InvalidateRect(p.hwnd, nullptr, TRUE);
}

void Win32Platform::applyFont(Props& p) const {
  if (p.role != Props::Role::Control || !p.hwnd) return;
  const bool own = p.font > 0;
  const double points = own ? p.font : kDefaultPoints;
  const std::wstring face = widen(own && !p.face.empty() ? std::string_view(p.face) : kDefaultFace);
  const int height = -static_cast<int>(std::lround(points * dpi_ / 72.0));
  Font font(CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, CLEARTYPE_QUALITY,
                        DEFAULT_PITCH | FF_DONTCARE, face.c_str()));
  SendMessageW(p.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.get()), TRUE);
  // The old font goes only once the control draws with the new one.
  p.hfont = std::move(font);
  InvalidateRect(p.hwnd, nullptr, TRUE);
}

void Win32Platform::refreshAll() {
  for (auto& [key, p] : props_) {
    applyFont(p);
    applyLook(p);
    applyGeometry(p);
  }
  for (auto& [name, form] : forms_) {
    if (form->window && form->window->hwnd()) {
      RedrawWindow(form->window->hwnd(), nullptr, nullptr,
                   RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN);
    }
  }
}

const Win32Platform::Props* Win32Platform::controlById(const Form& form, int controlId) const {
  auto it = form.controlIds.find(controlId);
  if (it == form.controlIds.end()) return nullptr;
  auto p = props_.find(it->second);
  return p == props_.end() ? nullptr : &p->second;
}

HBRUSH Win32Platform::backgroundBrush(const Form& form, std::string_view control) const {
  auto it = props_.find({std::string(control), -1});
  if (it == props_.end() || it->second.form != form.def->name || !it->second.brush) {
    return GetSysColorBrush(COLOR_BTNFACE);
  }
  return it->second.brush.get();
}

void Win32Platform::drawItem(const Form& form, const DRAWITEMSTRUCT& item) const {
  const Props* p = controlById(form, static_cast<int>(item.CtlID));
  if (!p) return;
  Look look;
  look.back = resolve(p->back);
  // Text keeps its own colour where it can be read on the background actually shown.
  look.fore = readableOn(resolve(p->fore), look.back);
  look.font = p->hfont.get();
  look.text = widen(p->text);
  look.align = p->align;
  switch (p->kind) {
    case ControlKind::PushButton: {
      // The default button is framed while no other push button has the focus.
      bool framed = (item.itemState & ODS_FOCUS) != 0;
      if (!framed && p->defaultButton) {
        const Props* focused = nullptr;
        const HWND focus = GetFocus();
        for (const auto& [key, q] : props_) {
          if (q.form == p->form && q.kind == ControlKind::PushButton && q.hwnd == focus)
            focused = &q;
        }
        framed = focused == nullptr || focused == p;
      }
      drawKey(item, look, framed);
      break;
    }
    case ControlKind::TextBox: drawTextBox(item, look); break;
    case ControlKind::Label: drawLabel(item, look); break;
    default: break;
  }
}

void Win32Platform::paintLines(const Form& form, std::string_view container, HDC dc) const {
  for (const auto& [key, p] : props_) {
    if (p.form != form.def->name || p.kind != ControlKind::Line || p.container != container ||
        !p.visible) {
      continue;
    }
    drawLine(dc, {pixels(p.left), pixels(p.top)}, {pixels(p.width), pixels(p.height)},
             resolve(p.fore), p.lineWidth);
  }
}

void Win32Platform::onMovedBySystem(Form& form) {
  auto it = props_.find({std::string(form.def->name), -1});
  if (it == props_.end() || !it->second.hwnd) return;
  Props& p = it->second;
  RECT r;
  GetWindowRect(p.hwnd, &r);
  const float t = twipsPerPixelY();
  // Only a move the window system made (the user dragging, say) changes what is kept; where
  // this backend put the frame itself, Left and Top stay exactly as set.
  if (p.placed.x != r.left) p.left = static_cast<float>(r.left) * t;
  if (p.placed.y != r.top) p.top = static_cast<float>(r.top) * t;
  p.placed = {r.left, r.top};
}

void Win32Platform::onDpiChanged(Form& form, int dpi, const RECT& suggested) {
  if (dpi <= 0 || dpi == dpi_) return;
  dpi_ = dpi;
  // The window stays where the system puts it; every length is drawn again at the new scale.
  if (auto it = props_.find({std::string(form.def->name), -1}); it != props_.end()) {
    const float t = twipsPerPixelY();
    it->second.left = static_cast<float>(suggested.left) * t;
    it->second.top = static_cast<float>(suggested.top) * t;
  }
  refreshAll();
}

float Win32Platform::metric(Control c, Metric m) const {
  return get(c).length(m);
}

void Win32Platform::setMetric(Control c, Metric m, float twips) {
  Props& p = at(c);
  p.length(m) = twips;
  if (p.role == Props::Role::Form && (m == Metric::Left || m == Metric::Top)) {
    p.positioned = true;
  }
  applyGeometry(p);
}

Colour Win32Platform::backColor(Control c) const {
  return get(c).back;
}

void Win32Platform::setBackColor(Control c, Colour colour) {
  Props& p = at(c);
  requireValidColour(colour);
  p.back = colour;
  applyLook(p);
}

std::string Win32Platform::text(Control c) const {
  return get(c).text;
}

void Win32Platform::setText(Control c, std::string_view text) {
  Props& p = at(c);
  p.text = text;
  const std::wstring shown = widen(text);
  switch (p.role) {
    case Props::Role::Form:
      if (p.hwnd) SetWindowTextW(p.hwnd, shown.c_str());
      break;
    case Props::Role::Menu: {
      MENUITEMINFOW info{};
      info.cbSize = sizeof(info);
      info.fMask = MIIM_STRING;
      info.dwTypeData = const_cast<wchar_t*>(shown.c_str());
      SetMenuItemInfoW(p.parentMenu, p.menuPosition, TRUE, &info);
      if (HWND w = window(p.form)) DrawMenuBar(w);
      break;
    }
    case Props::Role::Control:
      // The window keeps the text too, for whatever reads windows' texts (screen readers).
      if (p.hwnd) {
        SetWindowTextW(p.hwnd, shown.c_str());
        InvalidateRect(p.hwnd, nullptr, TRUE);
      }
      break;
  }
}

bool Win32Platform::enabled(Control c) const {
  return get(c).enabled;
}

void Win32Platform::setEnabled(Control c, bool on) {
  Props& p = at(c);
  p.enabled = on;
  if (p.role == Props::Role::Menu) {
    EnableMenuItem(p.parentMenu, p.menuPosition, MF_BYPOSITION | (on ? MF_ENABLED : MF_GRAYED));
    if (p.parentMenu == forms_.at(p.form)->menuBar) DrawMenuBar(window(p.form));
  } else if (p.hwnd) {
    EnableWindow(p.hwnd, on ? TRUE : FALSE);
  }
}

bool Win32Platform::checked(Control c) const {
  return get(c).checked;
}

void Win32Platform::setChecked(Control c, bool on) {
  Props& p = at(c);
  p.checked = on;
  if (p.role == Props::Role::Menu) {
    CheckMenuItem(p.parentMenu, p.menuPosition, MF_BYPOSITION | (on ? MF_CHECKED : MF_UNCHECKED));
  }
}

double Win32Platform::fontSize(Control c) const {
  return get(c).font;
}

void Win32Platform::setFontSize(Control c, double points) {
  Props& p = at(c);
  p.font = points;
  applyFont(p);
}

void Win32Platform::setFocus(Control c) {
  const Props& p = get(c);
  if (!p.hwnd) return;
  if (auto it = forms_.find(p.form); it != forms_.end()) it->second->lastFocus = p.hwnd;
  SetFocus(p.hwnd);
}

void Win32Platform::copyIcon(Control from, Control to) {
  const Props& source = get(from);
  const HICON icon = source.icon;
  const HICON smallIcon = source.smallIcon ? source.smallIcon : source.icon;
  Props& p = at(to);
  p.icon = icon;
  p.smallIcon = smallIcon;
  if (!p.hwnd) return;
  if (p.role == Props::Role::Form) {
    SendMessageW(p.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(p.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(smallIcon));
    return;
  }
  if (p.kind == ControlKind::Picture) {
    // A picture box sizes itself to its picture: the icon's 32 x 32 image.
    constexpr int kIconSize = 32;
    SendMessageW(p.hwnd, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
    const float t = twipsPerPixelY();
    p.width = kIconSize * t;
    p.height = kIconSize * t;
    applyGeometry(p);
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
