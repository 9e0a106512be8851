#include "platform/win32/ToolTips.h"

// clang-format off
#include <commctrl.h>
// clang-format on

#include <algorithm>

namespace zivra {

ToolTips::~ToolTips() {
  for (const auto& [form, control] : controls_) DestroyWindow(control);
  controls_.clear();
  if (library_) FreeLibrary(library_);
}

void ToolTips::hover(HWND form, const std::vector<HWND>& tools) {
  if (!form || of(form)) return;
  if (!tried_) {
    tried_ = true;
    library_ = LoadLibraryExW(L"comctl32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    using Init = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
    const auto init = library_ ? reinterpret_cast<Init>(reinterpret_cast<void*>(
                                     GetProcAddress(library_, "InitCommonControlsEx")))
                               : nullptr;
    const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_TAB_CLASSES};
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
  for (HWND tool : tools) {
    TTTOOLINFOW info{};
    info.cbSize = sizeof(info);
    info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    info.hwnd = form;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = LPSTR_TEXTCALLBACKW;
    SendMessageW(control, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  }
  controls_.emplace_back(form, control);
}

HWND ToolTips::of(HWND form) const {
  const auto it = std::ranges::find(controls_, form, &std::pair<HWND, HWND>::first);
  return it == controls_.end() ? nullptr : it->second;
}

const wchar_t* ToolTips::keep(std::wstring text) {
  shown_ = std::move(text);
  return shown_.c_str();
}

void ToolTips::forget(HWND form) {
  std::erase_if(controls_, [&](const auto& c) {
    if (c.first != form) return false;
    DestroyWindow(c.second);
    return true;
  });
}

}  // namespace zivra
