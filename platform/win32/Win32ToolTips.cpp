// The keys' tooltips: set up on the first hover over a form, each text asked of the form's
// handler as it is about to show.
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
    if (r->isPushButton() && hwndOf(*r)) keys.push_back(hwndOf(*r));
  }
  toolTips_.hover(form, keys);
}

void Win32Platform::onToolTipText(OpenForm& f, NMHDR& request) {
  if (request.code != TTN_GETDISPINFOW) return;
  auto& info = reinterpret_cast<NMTTDISPINFOW&>(request);
  info.lpszText = const_cast<wchar_t*>(L"");
  if (!(info.uFlags & TTF_IDISHWND)) return;
  const auto tool = reinterpret_cast<HWND>(request.idFrom);
  for (const Record* r : f.controls) {
    if (hwndOf(*r) != tool) continue;
    const Control source{r->name, r->index};
    std::string text;
    handle([&] { text = f.events->ToolTip(source); });
    info.lpszText = const_cast<wchar_t*>(toolTips_.keep(widen(text)));
    // Long texts wrap rather than run off the screen.
    SendMessageW(request.hwndFrom, TTM_SETMAXTIPWIDTH, 0, 400);
    return;
  }
}

}  // namespace zivra
