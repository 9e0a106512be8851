// Checks of the Windows backend for everyone's use, on real windows under Wine on a virtual
// display (tools/windows-check.sh): the clipboard read back after a copy, and the displays'
// context menu. Prints each failed check and ends with a non-zero status when any failed.
#include <cstdio>
#include <functional>
#include <string>

#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace {

int failures = 0;

void check(bool ok, const char* what, const std::string& detail = {}) {
  if (ok) return;
  ++failures;
  std::printf("FAILED: %s %s\n", what, detail.c_str());
}

constexpr zivra::Control kForm{"frmTest"};
constexpr zivra::Control kDisplay{"txtShown"};
constexpr zivra::Control kKey{"cmdKey"};

// A display in a disabled frame, as the calculator's, and a key beside it.
constexpr zivra::ControlDef kControls[] = {
    {.kind = zivra::ControlKind::Frame,
     .name = "fraShown",
     .left = 120,
     .top = 120,
     .width = 2400,
     .height = 480,
     .enabled = false},
    {.kind = zivra::ControlKind::TextBox,
     .name = "txtShown",
     .container = "fraShown",
     .width = 2400,
     .height = 480,
     .copyMenu = "&Kopiera"},
    {.kind = zivra::ControlKind::PushButton,
     .name = "cmdKey",
     .top = 720,
     .width = 495,
     .height = 495,
     .tabIndex = 0},
};

class CheckForm : public zivra::FormEvents {
 public:
  CheckForm(zivra::Win32Platform& p, std::function<void()> body) : p_(p), body_(std::move(body)) {}
  void Load() override {
    body_();
    loaded = true;
    p_.unload(kForm);
  }
  bool loaded = false;

 private:
  zivra::Win32Platform& p_;
  std::function<void()> body_;
};

void runForm(zivra::Win32Platform& p, const char* what, std::function<void()> body) {
  const zivra::FormDef def{
      .name = kForm.name, .clientWidth = 3000, .clientHeight = 1500, .controls = kControls};
  CheckForm events(p, std::move(body));
  p.run(def, events);
  check(events.loaded, "the form loaded:", what);
}

std::wstring clipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return L"(clipboard not opened)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = chars;
      GlobalUnlock(data);
    }
  } else {
    text = L"(no text)";
  }
  CloseClipboard();
  return text;
}

void setClipboard(const wchar_t* text) {
  if (!OpenClipboard(nullptr)) return;
  EmptyClipboard();
  const SIZE_T bytes = (wcslen(text) + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  memcpy(GlobalLock(memory), text, bytes);
  GlobalUnlock(memory);
  SetClipboardData(CF_UNICODETEXT, memory);
  CloseClipboard();
}

// The form's child window of this class.
HWND childOfClass(zivra::Win32Platform& p, const wchar_t* wanted) {
  for (HWND w = GetWindow(p.window(kForm.name), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    wchar_t cls[32]{};
    GetClassNameW(w, cls, 32);
    if (std::wstring(cls) == wanted) return w;
  }
  return nullptr;
}

POINT centreOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// While the popup menu runs its own loop: choose its first item with the keyboard.
void CALLBACK chooseFirstItem(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND menu = FindWindowW(L"#32768", nullptr)) {
    PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
  }
  // Whatever happened, the menu ends.
  SetTimer(nullptr, 0, 2000, [](HWND, UINT, UINT_PTR t, DWORD) {
    KillTimer(nullptr, t);
    EndMenu();
  });
}

// Right-clicks at a screen point as the window system reports it to the form.
void rightClickAt(zivra::Win32Platform& p, POINT at) {
  SetTimer(nullptr, 0, 200, &chooseFirstItem);
  SendMessageW(p.window(kForm.name), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(p.window(kForm.name)),
               MAKELPARAM(at.x, at.y));
}

void copying(zivra::Win32Platform& p) {
  runForm(p, "copy", [&] {
    p.copyToClipboard("1,234568E+07 R\xC3\xA4knare");
    check(clipboardText() == L"1,234568E+07 R\u00E4knare", "copied text reads back exactly");
    p.copyToClipboard("");
    check(clipboardText().empty(), "an empty display copies as empty");
  });
}

void contextMenu(zivra::Win32Platform& p) {
  runForm(p, "context menu", [&] {
    ShowWindow(p.window(kForm.name), SW_SHOW);
    p.setText(kDisplay, "12+3=15");
    setClipboard(L"before");
    HWND frame = childOfClass(p, L"ZivraFrame");
    check(frame != nullptr, "the display's frame is there");
    if (frame) rightClickAt(p, centreOf(frame));
    check(clipboardText() == L"12+3=15", "the display's menu copies its text",
          zivra::narrow(clipboardText()));
    setClipboard(L"before");
    HWND key = childOfClass(p, L"Button");
    check(key != nullptr, "the key is there");
    if (key) rightClickAt(p, centreOf(key));
    check(clipboardText() == L"before", "no copy menu over a key", zivra::narrow(clipboardText()));
    // A point outside the client area, where a hidden strip would lie.
    RECT outer{};
    GetWindowRect(p.window(kForm.name), &outer);
    rightClickAt(p, POINT{outer.left + 10, outer.bottom + 40});
    check(clipboardText() == L"before", "no copy menu outside the window");
  });
}

// Focus changes, as the window system makes them: every SetFocus that gives the focus to
// another window, or takes it away.
int g_focusChanges = 0;
LRESULT CALLBACK countFocus(int code, WPARAM gaining, LPARAM losing) {
  if (code == HCBT_SETFOCUS && gaining != static_cast<WPARAM>(losing)) ++g_focusChanges;
  return CallNextHookEx(nullptr, code, gaining, losing);
}

// The real calculator, typed at as the window system delivers keys: one focus change for the
// "+" that disables the focused "=", straight to "0".
struct Typing {
  zivra::Win32Platform* p = nullptr;
  int phase = 0;
  int plusChanges = -1;
  HWND focusAfterPlus = nullptr;
  std::string display, strip;
};
Typing g_typing;

void postKey(UINT vk, UINT scan) {
  PostMessageW(GetFocus(), WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
}

void CALLBACK typeStep(HWND, UINT, UINT_PTR, DWORD) {
  Typing& t = g_typing;
  switch (t.phase++) {
    case 0:
      postKey('1', 0x02);
      postKey('2', 0x03);
      break;
    case 1:
      g_focusChanges = 0;
      postKey(VK_ADD, 0x4E);
      break;
    case 2:
      t.plusChanges = g_focusChanges;
      t.focusAfterPlus = GetFocus();
      t.display = t.p->text(zivra::kTxtZivra);
      t.strip = t.p->text(zivra::kTxtResultat);
      t.p->unload(zivra::kForm);
      break;
    default: break;
  }
}

void focusOncePerKey(zivra::Win32Platform& p) {
  zivra::frmZivra form(p);
  g_typing = Typing{&p};
  HHOOK hook = SetWindowsHookExW(WH_CBT, &countFocus, nullptr, GetCurrentThreadId());
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, &typeStep);
  p.run(zivra::frmZivra::definition(), form);
  KillTimer(nullptr, timer);
  UnhookWindowsHookEx(hook);
  check(g_typing.phase >= 3, "the keys were typed");
  check(g_typing.strip == "12+", "the keys reached the calculator:", g_typing.strip);
  check(g_typing.plusChanges == 1,
        "\"+\" moves the focus once:", std::to_string(g_typing.plusChanges));
}

}  // namespace

int main() {
  zivra::Win32Platform platform{"Zivra"};
  copying(platform);
  contextMenu(platform);
  focusOncePerKey(platform);
  std::printf("win32 access: %s\n", failures == 0 ? "all checks passed" : "checks failed");
  return failures == 0 ? 0 : 1;
}
