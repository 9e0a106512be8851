// The tooltips of the keys and the displays: set up on the first hover over a form; a key's
// text asked of the form's handler as it is about to show, a display's its whole text while it
// does not fit.
// clang-format off
#include <windows.h>
#include <commctrl.h>
// clang-format on

#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace zivra {

void Win32Platform::onHover(OpenForm& f) {
  const HWND form = part(f) && part(f)->window ? part(f)->window->hwnd() : nullptr;
  if (!form || toolTips_.of(form)) return;
  std::vector<HWND> keys;
  for (const Record* r : f.controls) {
    const bool display = r->kind == ControlKind::TextBox && !takesTyping(*r);
    if ((r->isPushButton() || display) && hwndOf(*r)) keys.push_back(hwndOf(*r));
  }
  // The themed common controls, as the dialogs take them: the first library of that name
  // loaded is the one every later window of the process gets.
  const DialogTheme::Scope themed(dialogTheme_);
  toolTips_.hover(form, keys);
}

bool Win32Platform::fitsIn(const Record& box) const {
  const HWND window = hwndOf(box);
  const Part* p = part(box);
  RECT room{};
  GetClientRect(window, &room);
  HDC dc = GetDC(window);
  if (!dc) return true;
  const HGDIOBJ old = p && p->hfont ? SelectObject(dc, p->hfont.get()) : nullptr;
  const std::wstring text = widen(box.text);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  if (old) SelectObject(dc, old);
  ReleaseDC(window, dc);
  // The box draws its text two pixels in from either edge where the line fits its height.
  return size.cx <= room.right - room.left - 4;
}

void Win32Platform::onMouseOverForm(OpenForm& f) {
  if (part(f) && part(f)->window) toolTips_.followLayout(part(f)->window->hwnd());
}

void Win32Platform::onToolTipText(OpenForm& f, NMHDR& request) {
  if (request.code != TTN_GETDISPINFOW) return;
  auto& info = reinterpret_cast<NMTTDISPINFOW&>(request);
  info.lpszText = const_cast<wchar_t*>(L"");
  const HWND form = part(f) && part(f)->window ? part(f)->window->hwnd() : nullptr;
  const HWND tool = toolTips_.toolWindow(form, request.idFrom, (info.uFlags & TTF_IDISHWND) != 0);
  if (!tool) return;
  for (const Record* r : f.controls) {
    if (hwndOf(*r) != tool) continue;
    const Control source{r->name, r->index};
    std::string text;
    if (r->kind == ControlKind::TextBox) {
      text = fitsIn(*r) ? std::string() : r->text;
    } else {
      handle([&] { text = f.events->ToolTip(source); });
    }
    info.lpszText = const_cast<wchar_t*>(toolTips_.keep(widen(text)));
    // Long texts wrap rather than run off the screen.
    SendMessageW(request.hwndFrom, TTM_SETMAXTIPWIDTH, 0, 400);
    return;
  }
}

}  // namespace zivra
