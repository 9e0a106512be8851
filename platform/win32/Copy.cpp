// Copying a display's text and pasting into the calculator: the clipboard, and the displays'
// context menu with "Kopiera" and "Klistra in". A display is a child of a disabled frame, which
// takes no mouse input, so the right-click reaches the form's window; the form finds the
// display under the pointer.
#include <cstring>

#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace zivra {

void Win32Platform::copyToClipboard(std::string_view text) {
  const std::wstring wide = widen(text);
  // The clipboard needs an owner window; nothing copied is answered with the beep.
  HWND owner = ownerWindow();
  bool copied = false;
  if (owner && OpenClipboard(owner)) {
    if (EmptyClipboard()) {
      const SIZE_T bytes = (wide.size() + 1) * sizeof(wchar_t);
      if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        if (void* target = GlobalLock(memory)) {
          std::memcpy(target, wide.c_str(), bytes);
          GlobalUnlock(memory);
          copied = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        }
        // The clipboard owns the memory only once it has taken it.
        if (!copied) GlobalFree(memory);
      }
    }
    CloseClipboard();
  }
  if (!copied) MessageBeep(MB_OK);
}

std::string Win32Platform::clipboardText() {
  std::wstring text;
  HWND owner = ownerWindow();
  if (owner && OpenClipboard(owner)) {
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
      if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
        // The clipboard's memory may be larger than its text, and need not end in a zero.
        const SIZE_T most = GlobalSize(data) / sizeof(wchar_t);
        std::size_t n = 0;
        while (n < most && chars[n] != L'\0') ++n;
        text.assign(chars, n);
        GlobalUnlock(data);
      }
    }
    CloseClipboard();
  }
  return narrow(text);
}

void Win32Platform::announce(Control form, std::string_view text) {
  screenReader_->announce(window(form.name), text);
}

const Record* Win32Platform::copyTarget(const OpenForm& form, POINT screen) const {
  const HWND window = part(form) && part(form)->window ? part(form)->window->hwnd() : nullptr;
  if (!window) return {};
  // Only what lies inside the form's client area shows (a hidden strip lies below its edge).
  RECT client{};
  GetClientRect(window, &client);
  MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
  if (!PtInRect(&client, screen)) return {};
  for (const ControlDef& d : form.def->controls) {
    if (d.copyMenu.empty()) continue;
    const Record* r = find(Control{d.name, d.index});
    const HWND box = r ? hwndOf(*r) : nullptr;
    if (!box || !IsWindowVisible(box)) continue;
    RECT area{};
    GetWindowRect(box, &area);
    if (PtInRect(&area, screen)) return r;
  }
  return nullptr;
}

bool Win32Platform::onContextMenu(OpenForm& form, POINT screen) {
  // From the keyboard (the menu key) the point is (-1, -1): the keys have the focus, and
  // Ctrl+Insert copies from the keyboard.
  if (screen.x == -1 && screen.y == -1) return false;
  const Record* target = copyTarget(form, screen);
  if (!target) return false;
  const std::string text = target->text;
  const ControlDef* def = nullptr;
  for (const ControlDef& d : form.def->controls) {
    if (d.name == target->name && d.index == target->index) def = &d;
  }
  if (!def) return false;
  constexpr UINT kCopyCommand = 1;
  constexpr UINT kPasteCommand = 2;
  HMENU menu = CreatePopupMenu();
  if (!menu) return true;
  // A tab in a caption sets the shortcut that follows it apart, as a menu shows shortcuts.
  AppendMenuW(menu, MF_STRING, kCopyCommand, widen(def->copyMenu).c_str());
  if (!def->pasteMenu.empty()) {
    AppendMenuW(menu, MF_STRING, kPasteCommand, widen(def->pasteMenu).c_str());
  }
  const UINT chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY,
                                       screen.x, screen.y, 0, part(form)->window->hwnd(), nullptr));
  DestroyMenu(menu);
  if (chosen == kCopyCommand) copyToClipboard(text);
  if (chosen == kPasteCommand) pasteChosen(std::string(form.def->name));
  return true;
}

}  // namespace zivra
