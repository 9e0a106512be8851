// Checks of the Windows backend for everyone's use, on real windows under Wine on a virtual
// display (tests/scripts/windows-check.sh): the clipboard read back after a copy, the displays'
// context menu, one focus change per key press, and what a screen reader is told. Prints each
// failed check and ends with a non-zero status when any failed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/KeyTable.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"
// After windows.h, which the backend's header brings.
// clang-format off
#include <commctrl.h>
// clang-format on
#include "platform/win32/tests/Checks.h"

namespace {

using zivra::win32test::check;
using zivra::win32test::failures;

constexpr zivra::Control kForm{"frmTest"};
constexpr zivra::Control kDisplay{"txtShown"};
constexpr zivra::Control kStrip{"txtStrip"};
constexpr zivra::Control kKey{"cmdKey"};

// A display in a disabled frame, as the calculator's, a key beside it, and a strip below, which
// copies from a menu of its own.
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
    {.kind = zivra::ControlKind::Frame,
     .name = "fraStrip",
     .left = 120,
     .top = 1260,
     .width = 2400,
     .height = 200,
     .enabled = false},
    {.kind = zivra::ControlKind::TextBox,
     .name = "txtStrip",
     .container = "fraStrip",
     .width = 2400,
     .height = 200,
     .copyMenu = "&Kopiera"},
};

void runForm(zivra::Win32Platform& p, const char* what, std::function<void()> body) {
  const zivra::FormDef def{
      .name = kForm.name, .clientWidth = 3000, .clientHeight = 1500, .controls = kControls};
  zivra::win32test::runForm(p, def, what, std::move(body));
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

bool isOfClass(HWND w, const wchar_t* wanted) {
  wchar_t cls[32]{};
  GetClassNameW(w, cls, 32);
  return std::wstring(cls) == wanted;
}
bool isFrame(HWND w) {
  return isOfClass(w, L"ZivraFrame");
}

// The form's first child window of this class.
HWND childOfClass(zivra::Win32Platform& p, const wchar_t* wanted) {
  for (HWND w = GetWindow(p.window(kForm.name), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (isOfClass(w, wanted)) return w;
  }
  return nullptr;
}

POINT centreOf(HWND w) {
  RECT r{};
  GetWindowRect(w, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The popup menu's items as the last menu showed them.
std::vector<std::wstring> g_menuItems;
// The item that the next popup menu chooses: 1 the first.
int g_menuChoice = 1;

// While the popup menu runs its own loop: note its items and choose one with the keyboard.
void CALLBACK chooseFirstItem(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  if (HWND menu = FindWindowW(L"#32768", nullptr)) {
    g_menuItems.clear();
    if (HMENU items = reinterpret_cast<HMENU>(SendMessageW(menu, MN_GETHMENU, 0, 0))) {
      for (int i = 0; i < GetMenuItemCount(items); ++i) {
        wchar_t text[64]{};
        GetMenuStringW(items, static_cast<UINT>(i), text, 64, MF_BYPOSITION);
        g_menuItems.emplace_back(text);
      }
    }
    for (int i = 0; i < g_menuChoice; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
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
    // Each box's menu copies that box's text, not the other's.
    p.setText(kStrip, "1/0");
    // The strip stands in the second frame.
    HWND strip = frame ? GetWindow(frame, GW_HWNDNEXT) : nullptr;
    while (strip && !isFrame(strip)) strip = GetWindow(strip, GW_HWNDNEXT);
    check(strip != nullptr, "the strip's frame is there");
    if (strip) rightClickAt(p, centreOf(strip));
    check(clipboardText() == L"1/0", "the strip's menu copies its text",
          zivra::narrow(clipboardText()));
    if (frame) rightClickAt(p, centreOf(frame));
    check(clipboardText() == L"12+3=15", "the display's menu copies the display again",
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

// The real calculator's displays: both menus show both items with their shortcuts, and "Klistra
// in" types the clipboard's text as keys.
struct Pasting {
  zivra::Win32Platform* p = nullptr;
  std::vector<std::wstring> items;
  std::string display, strip;
  std::string typed;  // the display after Delete, Shift+Insert and Ctrl+V
};
Pasting g_pasting;

void CALLBACK pasteStep(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Pasting& t = g_pasting;
  const HWND form = t.p->window(zivra::kFrmZivra);
  setClipboard(L"7 \u00D7 6 =");
  HWND frame = GetWindow(form, GW_CHILD);
  while (frame && !isFrame(frame)) frame = GetWindow(frame, GW_HWNDNEXT);
  g_menuChoice = 2;
  if (frame) {
    SetTimer(nullptr, 0, 200, &chooseFirstItem);
    SendMessageW(form, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form),
                 MAKELPARAM(centreOf(frame).x, centreOf(frame).y));
  }
  g_menuChoice = 1;
  t.items = g_menuItems;
  t.display = t.p->text(zivra::kTxtZivra);
  t.strip = t.p->text(zivra::kTxtResultat);
  // Then Shift+Insert and Ctrl+V, typed as the keyboard does, each pasting "12".
  setClipboard(L"12");
  SetForegroundWindow(form);
  auto key = [](WORD vk, bool up) {
    INPUT in{};
    in.type = INPUT_KEYBOARD;
    in.ki.wVk = vk;
    in.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    in.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (vk == VK_INSERT ? KEYEVENTF_EXTENDEDKEY : 0);
    return in;
  };
  INPUT keys[] = {key(VK_DELETE, false),  key(VK_DELETE, true), key(VK_SHIFT, false),
                  key(VK_INSERT, false),  key(VK_INSERT, true), key(VK_SHIFT, true),
                  key(VK_CONTROL, false), key('V', false),      key('V', true),
                  key(VK_CONTROL, true)};
  SendInput(static_cast<UINT>(std::size(keys)), keys, sizeof(INPUT));
  SetTimer(nullptr, 0, 500, [](HWND, UINT, UINT_PTR later, DWORD) {
    KillTimer(nullptr, later);
    g_pasting.typed = g_pasting.p->text(zivra::kTxtZivra);
    g_pasting.p->unload(zivra::kForm);
  });
}

void pastingFromTheMenu(zivra::Win32Platform& p) {
  zivra::frmZivra form(p);
  g_pasting = Pasting{&p};
  SetTimer(nullptr, 0, 200, &pasteStep);
  p.run(zivra::frmZivra::definition(), form);
  check(g_pasting.items ==
            std::vector<std::wstring>{L"&Kopiera\tCtrl+Insert", L"Klistra &in\tShift+Insert"},
        "the display's menu: Kopiera and Klistra in, with their shortcuts:",
        g_pasting.items.empty() ? std::string("(none)") : zivra::narrow(g_pasting.items.back()));
  check(g_pasting.display == "42" && g_pasting.strip == "7*6=42",
        "Klistra in types the clipboard as keys:", g_pasting.display + " " + g_pasting.strip);
  check(g_pasting.typed == "1212", "Shift+Insert and Ctrl+V paste:", g_pasting.typed);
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
  // Keypad "/" is the extended key of the main block's 0x35.
  const LPARAM extended = vk == VK_DIVIDE ? (1 << 24) : 0;
  // With no window holding the focus (a focused key that Enter disabled), keys go to the
  // active window.
  HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
  PostMessageW(target, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)) | extended);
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

// Tab on the real calculator, as the window system delivers it: each press moves the focus to
// the next enabled key in tab order, never back to "=" or "0" first.
struct Tabbing {
  zivra::Win32Platform* p = nullptr;
  int phase = 0;
  std::vector<std::string> focused;  // the caption of the key with the focus after each Tab
  std::string display;
};
Tabbing g_tabbing;

std::string focusedCaption() {
  wchar_t text[16] = {};
  if (HWND focus = GetFocus()) GetWindowTextW(focus, text, 16);
  return zivra::narrow(text);
}

void CALLBACK tabStep(HWND, UINT, UINT_PTR, DWORD) {
  Tabbing& t = g_tabbing;
  const int phase = t.phase++;
  if (phase == 0) {
    postKey('1', 0x02);  // every key enabled, the focus on "="
  } else if (phase <= 5) {
    if (phase > 1) t.focused.push_back(focusedCaption());
    postKey(VK_TAB, 0x0F);
  } else if (phase == 6) {
    t.focused.push_back(focusedCaption());
    t.display = t.p->text(zivra::kTxtZivra);
    t.p->unload(zivra::kForm);
  }
}

void tabWalksTheKeys(zivra::Win32Platform& p) {
  zivra::frmZivra form(p);
  g_tabbing = Tabbing{&p};
  const UINT_PTR timer = SetTimer(nullptr, 0, 150, &tabStep);
  p.run(zivra::frmZivra::definition(), form);
  KillTimer(nullptr, timer);
  std::string walked;
  for (const std::string& caption : g_tabbing.focused) walked += caption + " ";
  check(walked == "+ - * / C ", "Tab walks the keys from \"=\":", walked);
  check(g_tabbing.display == "1", "Tab types nothing:", g_tabbing.display);
}

// UI Automation's LiveSetting property as Windows' UIAutomationClient.h defines it.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};

// oleacc's annotation service as the backend uses it, recording what it is told. (Wine's own
// answers E_NOTIMPL, so the names could not be read back through it there.)
class RecordingAnnotations : public IAccPropServices {
 public:
  std::map<HWND, std::wstring> names, descriptions;
  std::map<HWND, std::vector<std::wstring>> values;
  std::map<HWND, LONG> roles, states, liveSettings;
  std::set<HWND> cleared;

  HRESULT WINAPI QueryInterface(REFIID, void** out) override {
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG WINAPI AddRef() override { return ++refs_; }
  ULONG WINAPI Release() override { return --refs_; }
  HRESULT WINAPI SetHwndPropStr(HWND hwnd, DWORD object, DWORD child, MSAAPROPID prop,
                                LPCWSTR str) override {
    if (object != static_cast<DWORD>(OBJID_CLIENT) || child != CHILDID_SELF) return E_INVALIDARG;
    if (IsEqualGUID(prop, PROPID_ACC_NAME)) names[hwnd] = str;
    if (IsEqualGUID(prop, PROPID_ACC_DESCRIPTION)) descriptions[hwnd] = str;
    if (IsEqualGUID(prop, PROPID_ACC_VALUE)) values[hwnd].push_back(str);
    return S_OK;
  }
  HRESULT WINAPI SetHwndProp(HWND hwnd, DWORD, DWORD, MSAAPROPID prop, VARIANT var) override {
    if (IsEqualGUID(prop, PROPID_ACC_ROLE)) roles[hwnd] = var.lVal;
    if (IsEqualGUID(prop, PROPID_ACC_STATE)) states[hwnd] = var.lVal;
    if (IsEqualGUID(prop, kLiveSettingProperty)) liveSettings[hwnd] = var.lVal;
    return S_OK;
  }
  HRESULT WINAPI ClearHwndProps(HWND hwnd, DWORD, DWORD, const MSAAPROPID*, int) override {
    cleared.insert(hwnd);
    return S_OK;
  }
  HRESULT WINAPI SetPropValue(const BYTE*, DWORD, MSAAPROPID, VARIANT) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetPropServer(const BYTE*, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                               AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearProps(const BYTE*, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHwndPropServer(HWND, DWORD, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                   AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHwndIdentityString(HWND, DWORD, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHwndIdentityString(const BYTE*, DWORD, HWND*, DWORD*, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI SetHmenuProp(HMENU, DWORD, MSAAPROPID, VARIANT) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropStr(HMENU, DWORD, MSAAPROPID, LPCWSTR) override { return E_NOTIMPL; }
  HRESULT WINAPI SetHmenuPropServer(HMENU, DWORD, const MSAAPROPID*, int, IAccPropServer*,
                                    AnnoScope) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ClearHmenuProps(HMENU, DWORD, const MSAAPROPID*, int) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI ComposeHmenuIdentityString(HMENU, DWORD, BYTE**, DWORD*) override {
    return E_NOTIMPL;
  }
  HRESULT WINAPI DecomposeHmenuIdentityString(const BYTE*, DWORD, HMENU*, DWORD*) override {
    return E_NOTIMPL;
  }
  ULONG refs() const { return refs_; }

 private:
  ULONG refs_ = 1;
};

HWND byName(const RecordingAnnotations& a, const std::wstring& name) {
  for (const auto& [hwnd, n] : a.names) {
    if (n == name) return hwnd;
  }
  return nullptr;
}

// The real calculator with the recording service: 12 + 3 Enter, then Delete 1 / 0 Enter.
struct Session {
  zivra::Win32Platform* p = nullptr;
  int step = 0;
  const RecordingAnnotations* annotations = nullptr;
  // Each live-region event: its window, the name that window had then, and the window that had
  // the focus as the event came, in order.
  struct LiveChange {
    HWND window;
    std::wstring name;
    HWND focus;
    bool shown;  // whether the window that the live region is in was shown then
  };
  std::vector<LiveChange> liveChanges;
  // Every focus and live-region event, as a screen reader receives them, for the log.
  std::vector<std::wstring> events;
  HWND focus = nullptr;
  zivra::frmZivra* form = nullptr;
  bool inAbout = false;
};
Session g_session;

void CALLBACK screenReaderEvent(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child,
                                DWORD, DWORD) {
  if (object != OBJID_CLIENT || child != CHILDID_SELF || !g_session.annotations) return;
  const auto& names = g_session.annotations->names;
  const auto it = names.find(hwnd);
  const std::wstring name = it == names.end() ? std::wstring(L"(no name)") : it->second;
  if (event == EVENT_OBJECT_FOCUS) {
    g_session.focus = hwnd;
    g_session.events.push_back(L"focus: " + name);
  } else {
    g_session.liveChanges.push_back(
        {hwnd, name, g_session.focus, IsWindowVisible(GetAncestor(hwnd, GA_ROOT)) != FALSE});
    g_session.events.push_back(L"live region: " + name);
  }
}

// One key a step, as a user types.
constexpr std::pair<UINT, UINT> kSessionKeys[] = {
    {'1', 0x02},       {'2', 0x03}, {VK_ADD, 0x4E},    {'3', 0x04}, {VK_RETURN, 0x1C},
    {VK_DELETE, 0x53}, {'1', 0x02}, {VK_DIVIDE, 0x35}, {'0', 0x0B}, {VK_RETURN, 0x1C},
};

void CALLBACK sessionStep(HWND, UINT, UINT_PTR, DWORD) {
  Session& s = g_session;
  if (s.inAbout) return;
  const auto step = static_cast<std::size_t>(s.step++);
  if (step < std::size(kSessionKeys)) {
    postKey(kSessionKeys[step].first, kSessionKeys[step].second);
  } else if (step == std::size(kSessionKeys)) {
    // The About box, opened as its menu item does, and closed a moment later.
    s.inAbout = true;
    SetTimer(nullptr, 0, 800, [](HWND, UINT, UINT_PTR t, DWORD) {
      KillTimer(nullptr, t);
      g_session.p->unload(zivra::Control{"frmOm"});
    });
    s.form->Click(zivra::kMenOmMiniraeknare);
    s.inAbout = false;
  } else if (step == std::size(kSessionKeys) + 1) {
    s.p->unload(zivra::kForm);
  }
}

void screenReaderNames() {
  RecordingAnnotations annotations;
  {
    zivra::Win32Platform p{"Zivra", &annotations};
    zivra::frmZivra form(p);
    g_session = Session{&p, 0, &annotations, {}};
    g_session.form = &form;
    const HWINEVENTHOOK hook =
        SetWinEventHook(EVENT_OBJECT_LIVEREGIONCHANGED, EVENT_OBJECT_LIVEREGIONCHANGED, nullptr,
                        &screenReaderEvent, GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    const HWINEVENTHOOK focusHook =
        SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_FOCUS, nullptr, &screenReaderEvent,
                        GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    check(hook != nullptr && focusHook != nullptr, "the event hooks are set");
    const UINT_PTR timer = SetTimer(nullptr, 0, 200, &sessionStep);
    p.run(zivra::frmZivra::definition(), form);
    KillTimer(nullptr, timer);
    if (hook) UnhookWinEvent(hook);
    if (focusHook) UnhookWinEvent(focusHook);
    check(g_session.step > static_cast<int>(std::size(kSessionKeys)) + 1, "the session was typed");
  }
  const wchar_t* keys[] = {L"0",
                           L"1",
                           L"2",
                           L"3",
                           L"4",
                           L"5",
                           L"6",
                           L"7",
                           L"8",
                           L"9",
                           L"decimalkomma",
                           L"plus",
                           L"minus",
                           L"g\u00E5nger",
                           L"delat med",
                           L"lika med",
                           L"rensa",
                           L"radera sista tecknet"};
  for (const wchar_t* name : keys) {
    const HWND key = byName(annotations, name);
    check(key != nullptr, "a key window is named", zivra::narrow(name));
  }
  check(!annotations.descriptions.empty(), "keys that need it have a description");
  const HWND display = byName(annotations, L"Resultat");
  const HWND strip = byName(annotations, L"P\u00E5g\u00E5ende ber\u00E4kning");
  check(display != nullptr && strip != nullptr, "both displays are named");
  check(annotations.roles[display] == ROLE_SYSTEM_TEXT, "the display is text");
  check((annotations.states[display] & STATE_SYSTEM_READONLY) != 0, "the display is read-only");
  const std::vector<std::wstring>& shown = annotations.values[display];
  auto has = [&](const wchar_t* v) { return std::ranges::find(shown, v) != shown.end(); };
  check(has(L"15"), "the display's value becomes 15");
  std::string all;
  for (const auto& v : shown) all += zivra::narrow(v) + "|";
  check(has(L"Error"), "the display's value becomes Error", all);
  // What each key brought is spoken although the focus is on a key: the form's own polite live
  // region takes it as its name; the displays are no live regions.
  check(!annotations.liveSettings.contains(display), "the display is no live region");
  check(!annotations.liveSettings.contains(strip), "the strip is no live region");
  std::string spoken;
  for (const auto& e : g_session.events) spoken += zivra::narrow(e) + "|";
  // The events as a screen reader got them, for the notes.
  if (const char* log = std::getenv("ZIVRA_SCREEN_READER_LOG")) {
    if (FILE* out = std::fopen(log, "w")) {
      for (const auto& e : g_session.events) std::fprintf(out, "%s\n", zivra::narrow(e).c_str());
      std::fclose(out);
    }
  }
  // The About box tells its title and version once it shows, in a live region of its own.
  const auto about = std::ranges::find(
      g_session.liveChanges, std::wstring(L"Zivra, Version 1.0.15"), &Session::LiveChange::name);
  check(about != g_session.liveChanges.end() && about->shown,
        "the About box tells its title and version as it shows:", spoken);
  if (about != g_session.liveChanges.end()) g_session.liveChanges.erase(about);
  const HWND region = g_session.liveChanges.empty() ? nullptr : g_session.liveChanges[0].window;
  check(region != nullptr && region != display && region != strip,
        "a live region of the form's own:", spoken);
  check(region && annotations.liveSettings[region] == 1, "the live region is polite");
  check(
      std::ranges::all_of(g_session.liveChanges, [&](const auto& c) { return c.window == region; }),
      "only the live region announces:", spoken);
  // Each text, and the key that has the focus when it is spoken: the one that the key press
  // moved it to, since the announcement comes after the focus move. Delete after Enter raises
  // no focus event under Wine (Enter left the focus on the "=" that it disabled): nullptr, not
  // looked at.
  const HWND equals = byName(annotations, L"lika med");
  const HWND zero = byName(annotations, L"0");
  const std::pair<const wchar_t*, HWND> expected[] = {
      {L"1", equals},       {L"12", equals},      {L"plus", zero},
      {L"3", equals},       {L"12+3=15", equals}, {L"rensat", nullptr},
      {L"delat med", zero}, {L"0", equals},       {L"Felaktig ber\u00E4kning", equals},
  };
  for (const auto& [text, focus] : expected) {
    const auto it =
        std::ranges::find(g_session.liveChanges, std::wstring(text), &Session::LiveChange::name);
    check(it != g_session.liveChanges.end(), "announced:", zivra::narrow(text) + " in " + spoken);
    if (it != g_session.liveChanges.end() && focus) {
      check(it->focus == focus, "announced after the focus move:", zivra::narrow(text));
    }
  }
  check(annotations.cleared.contains(display), "the annotations go with the window");
  check(annotations.refs() == 1, "the service is released");
}

}  // namespace

// The keys' tooltips on the real calculator: set up when the mouse first comes over the form,
// one tool for each key, each text the core's, with the key labels of Wine's layout (US on the
// virtual display: the key that subtracts is labelled "/").
struct Hints {
  zivra::Win32Platform* p = nullptr;
  bool loadedBefore = true;  // a tooltip control before the first hover
  int tools = -1;
  std::wstring minus, equals, shortStrip, longStrip;
  HWND tooltip = nullptr;
  std::wstring shown;  // the text of the tooltip that shows over the disabled "-"
  std::string debug;
};
Hints g_hints;

HWND keyCaptioned(HWND form, const wchar_t* caption) {
  for (HWND w = GetWindow(form, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    wchar_t text[8]{};
    GetWindowTextW(w, text, 8);
    if (isOfClass(w, L"Button") && std::wstring(text) == caption) return w;
  }
  return nullptr;
}

// The strip's window: the text box in the second frame.
HWND stripWindow(HWND form) {
  int frames = 0;
  for (HWND w = GetWindow(form, GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
    if (isFrame(w) && ++frames == 2) return GetWindow(w, GW_CHILD);
  }
  return nullptr;
}

// The text that the form gives the tooltip of a tool, asked as the tooltip asks it.
std::wstring hintOf(HWND form, HWND tooltip, UINT_PTR tool, UINT flags) {
  NMTTDISPINFOW info{};
  info.hdr.hwndFrom = tooltip;
  info.hdr.idFrom = tool;
  info.hdr.code = TTN_GETDISPINFOW;
  info.uFlags = flags;
  SendMessageW(form, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
  return info.lpszText ? info.lpszText : L"(none)";
}
std::wstring hintOf(HWND form, HWND tooltip, HWND window) {
  return hintOf(form, tooltip, reinterpret_cast<UINT_PTR>(window), TTF_IDISHWND);
}

void CALLBACK hintShown(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Hints& h = g_hints;
  TTTOOLINFOW info{};
  info.cbSize = sizeof(info);
  if (h.tooltip &&
      SendMessageW(h.tooltip, TTM_GETCURRENTTOOLW, 0, reinterpret_cast<LPARAM>(&info))) {
    h.shown = hintOf(h.p->window(zivra::kFrmZivra), h.tooltip, info.uId, info.uFlags);
  }
  h.p->unload(zivra::kForm);
}

void CALLBACK hintStep(HWND, UINT, UINT_PTR timer, DWORD) {
  KillTimer(nullptr, timer);
  Hints& h = g_hints;
  const HWND form = h.p->window(zivra::kFrmZivra);
  auto tooltipOf = [](HWND owner) {
    HWND t = nullptr;
    while ((t = FindWindowExW(nullptr, t, L"tooltips_class32", nullptr))) {
      if (GetWindow(t, GW_OWNER) == owner) return t;
    }
    return static_cast<HWND>(nullptr);
  };
  h.loadedBefore = tooltipOf(form) != nullptr;
  const HWND minus = keyCaptioned(form, L"-");
  SendMessageW(form, WM_SETCURSOR, reinterpret_cast<WPARAM>(minus),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  h.tooltip = tooltipOf(form);
  if (!h.tooltip) {
    h.p->unload(zivra::kForm);
    return;
  }
  h.tools = static_cast<int>(SendMessageW(h.tooltip, TTM_GETTOOLCOUNT, 0, 0));
  h.minus = hintOf(form, h.tooltip, minus);
  h.equals = hintOf(form, h.tooltip, keyCaptioned(form, L"="));
  const HWND strip = stripWindow(form);
  h.p->setText(zivra::kTxtResultat, "12+3=15");
  h.shortStrip = hintOf(form, h.tooltip, strip);
  h.p->setText(zivra::kTxtResultat, "1234567890+1234567890*1234567=1,524158E+15");
  h.longStrip = hintOf(form, h.tooltip, strip);
  // "-" is disabled at start: the pointer resting on it moves over the form, as the window
  // system reports it, and the tooltip takes it as the key's.
  RECT key{};
  GetWindowRect(minus, &key);
  POINT centre{(key.left + key.right) / 2, (key.top + key.bottom) / 2};
  SetCursorPos(centre.x, centre.y);
  ScreenToClient(form, &centre);
  SendMessageW(form, WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
  TTHITTESTINFOW hit{};
  hit.hwnd = form;
  hit.pt = centre;
  hit.ti.cbSize = sizeof(hit.ti);
  const bool found = SendMessageW(h.tooltip, TTM_HITTESTW, 0, reinterpret_cast<LPARAM>(&hit)) != 0;
  POINT screen{};
  GetCursorPos(&screen);
  h.debug = "hit " + std::to_string(found) + " id " + std::to_string(hit.ti.uId) + " under form " +
            std::to_string(WindowFromPoint(screen) == form) + " under key " +
            std::to_string(WindowFromPoint(screen) == minus);
  SetTimer(nullptr, 0, 1500, &hintShown);
}

void keyHints(zivra::Win32Platform& p) {
  zivra::frmZivra form(p);
  g_hints = Hints{&p};
  SetTimer(nullptr, 0, 200, &hintStep);
  p.run(zivra::frmZivra::definition(), form);
  check(!g_hints.loadedBefore, "the tooltips wait for the first hover");
  // Each window as itself (while it is enabled) and as its area of the form (while not).
  check(g_hints.tools == 2 * (zivra::kKeyCount + 2),
        "two tooltip tools for each key and display:", std::to_string(g_hints.tools));
  check(g_hints.minus == L"Tangent: / eller numeriska -",
        "\"-\" names the US layout's key:", zivra::narrow(g_hints.minus));
  check(g_hints.equals == L"Tangent: Skift+0 eller Enter",
        "\"=\" names Shift+0 and Enter:", zivra::narrow(g_hints.equals));
  check(g_hints.shortStrip.empty(),
        "a strip text that fits has no tooltip:", zivra::narrow(g_hints.shortStrip));
  check(g_hints.longStrip == L"1234567890+1234567890*1234567=1,524158E+15",
        "a strip text that does not fit is the strip's tooltip:", zivra::narrow(g_hints.longStrip));
  check(g_hints.shown == L"Tangent: / eller numeriska -", "the disabled \"-\" shows its tooltip:",
        zivra::narrow(g_hints.shown) + " (" + g_hints.debug + ")");
}

int main() {
  zivra::Win32Platform platform{"Zivra"};
  copying(platform);
  contextMenu(platform);
  pastingFromTheMenu(platform);
  focusOncePerKey(platform);
  tabWalksTheKeys(platform);
  screenReaderNames();
  keyHints(platform);
  return zivra::win32test::finish("win32 access");
}
