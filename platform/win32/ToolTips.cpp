/*
 * Gives each form one tooltip control, made by the first hover(); until then the other methods
 * find no entry for the form and do nothing or return null. Each tool is registered twice, as a
 * window and as an area of the form, and toolWindow() turns either kind of id back into the
 * window. The common controls library is shared by all the forms and stays loaded until the
 * destructor.
 */
#include "platform/win32/ToolTips.h"

// clang-format off
#include <commctrl.h>
// clang-format on

#include <algorithm>

namespace zivra {

ToolTips::~ToolTips() {
  // The controls go before the library, which holds their window procedure.
  for (const Tips& t : controls_) DestroyWindow(t.control);
  controls_.clear();
  if (library_) FreeLibrary(library_);
}

void ToolTips::hover(HWND form, const std::vector<HWND>& tools) {
  if (!form || of(form)) return;
  if (!tried_) {
    // Set before the attempt, so that a failure is not repeated at each mouse movement.
    tried_ = true;
    library_ = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = library_ ? reinterpret_cast<Init>(reinterpret_cast<void*>(
                                     GetProcAddress(library_, "InitCommonControlsEx")))
                               : nullptr;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
    // Afterwards a non-null library_ means that the tooltip class is ready to use.
    if (!init || !init(&classes)) {
      if (library_) FreeLibrary(library_);
      library_ = nullptr;
    }
  }
  if (!library_) return;
  HWND control = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                 WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
  if (!control) return;
  for (std::size_t i = 0; i < tools.size(); ++i) {
    // The window itself, while it is enabled and so sees the mouse.
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = form;
    info.uId = reinterpret_cast<UINT_PTR>(tools[i]);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(control, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    // Its area of the form, while it is disabled and the form gets the mouse in its place.
    info.uFlags = TTF_SUBCLASS;
    // Area ids start at 1: three tools get 1, 2 and 3.
    info.uId = i + 1;
    SendMessageW(control, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  }
  // The entry must be stored first, since followLayout() looks it up to give the areas their
  // rectangles, empty until now.
  controls_.push_back({form, control, tools});
  followLayout(form);
}

void ToolTips::followLayout(HWND form) {
  const auto it = std::ranges::find(controls_, form, &Tips::form);
  if (it == controls_.end()) return;
  for (std::size_t i = 0; i < it->tools.size(); ++i) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.hwnd = form;
    info.uId = i + 1;
    GetWindowRect(it->tools[i], &info.rect);
    // Maps the rectangle's two corners from screen to client coordinates: with the client origin
    // at 480, 250, a left top corner of 500, 300 becomes 20, 50.
    MapWindowPoints(nullptr, form, reinterpret_cast<POINT*>(&info.rect), 2);
    SendMessageW(it->control, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&info));
  }
}

HWND ToolTips::toolWindow(HWND form, UINT_PTR id, bool idIsWindow) const {
  const auto it = std::ranges::find(controls_, form, &Tips::form);
  if (it == controls_.end()) return nullptr;
  if (idIsWindow) return reinterpret_cast<HWND>(id);
  // With three tools, id 3 gives the last one, while 0 and 4 give null.
  return id >= 1 && id <= it->tools.size() ? it->tools[id - 1] : nullptr;
}

HWND ToolTips::of(HWND form) const {
  const auto it = std::ranges::find(controls_, form, &Tips::form);
  return it == controls_.end() ? nullptr : it->control;
}

// One buffer serves all forms, so the pointer returned holds only until the next call.
const wchar_t* ToolTips::keep(std::wstring text) {
  shown_ = std::move(text);
  return shown_.c_str();
}

// The library stays loaded, and a later hover() over a new form makes a new control.
void ToolTips::forget(HWND form) {
  std::erase_if(controls_, [&](const Tips& t) {
    if (t.form != form) return false;
    DestroyWindow(t.control);
    return true;
  });
}

}  // namespace zivra
