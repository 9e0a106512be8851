// Window messages as the form model's input: the form's first look at each key, Enter, Esc and
// Tab, access letters, commands from keys and menu items, and menus opening.
#include "platform/Keyboard.h"
#include "platform/win32/KeyCodes.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace zivra {
namespace {

// The access letter of a caption: the character after a single "&".
wchar_t accessLetter(const std::wstring& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != L'&') continue;
    if (caption[i + 1] == L'&') {
      ++i;
      continue;
    }
    return caption[i + 1];
  }
  return 0;
}

wchar_t upper(wchar_t c) {
  return static_cast<wchar_t>(
      reinterpret_cast<UINT_PTR>(CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(c)))));
}

}  // namespace

bool Win32Platform::preTranslate(MSG& msg) {
  const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  if (!keyDown && msg.message != WM_SYSCHAR) return false;
  const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  OpenForm* f = formOf(root);
  if (!f || f->unloading) return false;
  const std::string name(f->def->name);
  const bool alt = (msg.lParam & (1 << 29)) != 0;
  if (msg.message == WM_SYSCHAR) return clickMnemonic(*f, static_cast<wchar_t>(msg.wParam));
  // Without a focused control, keys arrive at the active window as system keys even when
  // Alt is up; they are ordinary keys all the same.
  if (msg.message == WM_SYSKEYDOWN && !alt) msg.message = WM_KEYDOWN;

  // Tab and Shift+Tab move the focus before any key preview, as between a dialog's buttons;
  // the form's KeyDown handler never sees them.
  if (msg.message == WM_KEYDOWN &&
      tabKey(*f, keyCodeOf(msg.wParam, msg.lParam), currentShiftState())) {
    return true;
  }
  if (f->def->keyPreview) {
    const int keyCode = keyCodeOf(msg.wParam, msg.lParam);
    // A closed form takes the key no further.
    if (!previewKey(*f, keyCode, currentShiftState()) || failure_) return true;
    f = form(name);
    // The key goes on to the control that has the focus now.
    const HWND focus = GetFocus();
    if (focus && GetAncestor(focus, GA_ROOT) == root) msg.hwnd = focus;
  }
  if (msg.message != WM_KEYDOWN) return false;
  switch (msg.wParam) {
    case VK_RETURN:
    case VK_ESCAPE: {
      // Enter and Esc do what the form model says; Space is the focused button's own, which
      // clicks as the key comes up. Enter is used up even where the model passes it on.
      const int keyCode = msg.wParam == VK_RETURN ? vk::kReturn : vk::kEscape;
      return enterOrEscape(*f, keyCode) != AfterPreview::PassedOn || keyCode == vk::kReturn;
    }
    default: return false;
  }
}

bool Win32Platform::clickMnemonic(OpenForm& f, wchar_t letter) {
  // Alt with a push button's access letter clicks it; other letters go to the menu bar.
  const wchar_t wanted = upper(letter);
  for (const Record* r : f.controls) {
    if (!r->isPushButton() || !r->enabled) continue;
    const wchar_t own = accessLetter(widen(r->text));
    if (!own || upper(own) != wanted) continue;
    SetFocus(hwndOf(*r));
    pressButton(f, *r);
    return true;
  }
  return false;
}

void Win32Platform::onCommand(OpenForm& f, int commandId, int notification) {
  auto it = part(f)->controlIds.find(commandId);
  if (it == part(f)->controlIds.end()) return;
  const RecordId source = it->second;
  Record* r = find(Control{source.first, source.second});
  if (!r) return;
  if (r->role == Record::Role::Menu) {
    // The check mark is the program's to set; the menu sets nothing by itself.
    click(Control{source.first, source.second});
    return;
  }
  if (r->isPushButton() && notification == BN_CLICKED) {
    click(Control{source.first, source.second});
    return;
  }
  if (r->kind == ControlKind::TextBox && notification == EN_CHANGE && hwndOf(*r)) {
    const HWND hwnd = hwndOf(*r);
    const int n = GetWindowTextLengthW(hwnd);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    r->text = narrow(text);
  }
}

void Win32Platform::onInitMenuPopup(OpenForm& f, HMENU menu) {
  // A top-level menu "clicks" as it opens, before its items show.
  for (const Record* r : f.menus) {
    const Part* p = part(*r);
    if (p && p->menu == menu && p->parentMenu == part(f)->menuBar) {
      const std::string name = r->name;
      menuOpened(Control{name, r->index});
      return;
    }
  }
}

}  // namespace zivra
