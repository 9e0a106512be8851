/*
 * Windows calls one static procedure for both kinds of window; it finds the object behind the
 * handle and calls its virtual handle(), which picks an On method by message. The objects keep
 * their form's name, not a pointer, and look the form up anew for each message, so a handler that
 * needs it must cope with null. A frame paints its own background and lines but sends its
 * controls' drawing, colour and command messages to the top-level window, where the platform
 * answers them.
 */
#include "platform/win32/FormWindow.h"

#include <windowsx.h>

#include "platform/win32/Drawing.h"

namespace zivra {
namespace {

constexpr wchar_t kFormClass[] = L"ZivraForm";
constexpr wchar_t kFrameClass[] = L"ZivraFrame";

}  // namespace

// A name already registered for this module is left alone, so create() can call this for each
// window. No background brush is set in the class, which leaves erasing to the WM_ERASEBKGND
// handlers.
void NativeWindow::registerClass(const wchar_t* name) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &wc)) return;
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &NativeWindow::WndProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = name;
  RegisterClassExW(&wc);
}

LRESULT CALLBACK NativeWindow::WndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  NativeWindow* self = nullptr;
  if (msg == WM_NCCREATE) {
    // The pointer travels as void*, so it must have gone in as NativeWindow*, which is why both
    // create() methods cast before passing it.
    self = static_cast<NativeWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->hwnd_ = hwnd;
  } else {
    self = reinterpret_cast<NativeWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  }
  // Some messages, such as WM_GETMINMAXINFO, can arrive before WM_NCCREATE, when no object is
  // stored yet.
  if (!self) return DefWindowProcW(hwnd, msg, wParam, lParam);
  // This is the last message a window gets. Clearing both links here makes destroyWindow() do
  // nothing afterwards if the window has already gone, as a frame's does when its parent is
  // destroyed.
  if (msg == WM_NCDESTROY) {
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return DefWindowProcW(hwnd, msg, wParam, lParam);
  }
  return self->handle(msg, wParam, lParam);
}

FormWindow::FormWindow(Win32Platform& platform, std::string form)
    : platform_(platform), form_(std::move(form)) {}

FormWindow::~FormWindow() {
  destroyWindow();
}

// The result is read from hwnd_, which WndProc sets during the call; handle() therefore already
// runs before this returns. If creation fails, hwnd_ is null.
HWND FormWindow::create(DWORD style, DWORD exStyle, HWND owner, HMENU menu) {
  registerClass(kFormClass);
  // Hidden and at the window system's default place until the form has loaded.
  CreateWindowExW(exStyle, kFormClass, L"", style, CW_USEDEFAULT, CW_USEDEFAULT, 100, 100, owner,
                  menu, GetModuleHandleW(nullptr), static_cast<NativeWindow*>(this));
  return hwnd_;
}

OpenForm* FormWindow::form() {
  return platform_.form(form_);
}

LRESULT FormWindow::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_PAINT: return OnPaint();
    case WM_DRAWITEM: return OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
      return OnCtlColor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_COMMAND: return OnCommand(wParam, lParam);
    case WM_INITMENUPOPUP:
      return OnInitMenuPopup(reinterpret_cast<HMENU>(wParam), HIWORD(lParam) != 0);
    case WM_CONTEXTMENU: return OnContextMenu(wParam, lParam);
    case WM_CLOSE: return OnClose();
    case WM_ACTIVATE: return OnActivate(wParam, lParam);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(*reinterpret_cast<WINDOWPOS*>(lParam));
    case WM_DPICHANGED: return OnDpiChanged(wParam, *reinterpret_cast<const RECT*>(lParam));
    case WM_SYSCOLORCHANGE: return OnSysColorChange();
    case WM_ENDSESSION: return OnEndSession(wParam != 0);
    case WM_SETCURSOR: return OnSetCursor(wParam, lParam);
    // Breaks rather than returns, so that the default handling still follows.
    case WM_MOUSEMOVE:
      if (OpenForm* f = form()) platform_.onMouseOverForm(*f);
      break;
    case WM_NOTIFY: return OnNotify(*reinterpret_cast<NMHDR*>(lParam));
    default: break;
  }
  return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT FormWindow::OnSetCursor(WPARAM wParam, LPARAM lParam) {
  // Every key passes its cursor request on to the form first: the mouse is over the form.
  if (OpenForm* f = form()) platform_.onHover(*f);
  return DefWindowProcW(hwnd_, WM_SETCURSOR, wParam, lParam);
}

// The structure is not const because a tooltip's text request is answered by writing into it.
LRESULT FormWindow::OnNotify(NMHDR& request) {
  if (OpenForm* f = form()) platform_.onToolTipText(*f, request);
  return 0;
}

LRESULT FormWindow::OnEraseBackground(HDC dc) {
  const OpenForm* f = form();
  if (!f) return DefWindowProcW(hwnd_, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT r;
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, platform_.backgroundBrush(*f, f->def->name));
  // Nonzero tells Windows that the background is done.
  return 1;
}

LRESULT FormWindow::OnPaint() {
  PAINTSTRUCT ps;
  // BeginPaint and EndPaint run even without a form: they mark the area as painted, and without
  // them WM_PAINT would keep coming.
  HDC dc = BeginPaint(hwnd_, &ps);
  // Lines are drawn on the form itself, as they have no window of their own.
  if (const OpenForm* f = form()) platform_.paintLines(*f, "", dc);
  EndPaint(hwnd_, &ps);
  return 0;
}

LRESULT FormWindow::OnDrawItem(const DRAWITEMSTRUCT& item) {
  if (const OpenForm* f = form()) platform_.drawItem(*f, item);
  return TRUE;
}

// Goes from the control's id to its record and then to its part, and falls back to the system's
// window brush if a step finds nothing. The returned brush fills the control while the background
// colour fills only behind the letters. The part keeps ownership of the brush, as Windows does not
// delete it.
LRESULT FormWindow::OnCtlColor(HDC dc, HWND control) {
  const OpenForm* f = form();
  const Record* r = f ? platform_.controlById(*f, GetDlgCtrlID(control)) : nullptr;
  const Win32Platform::Part* p = r ? Win32Platform::part(*r) : nullptr;
  if (!p || !p->brush) return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
  SetBkColor(dc, platform_.resolve(r->back));
  SetTextColor(dc, readableOn(platform_.resolve(r->fore), platform_.resolve(r->back)));
  return reinterpret_cast<LRESULT>(p->brush.get());
}

LRESULT FormWindow::OnCommand(WPARAM wParam, LPARAM) {
  // The low word is the id of the control or menu item, the high word the notification code.
  if (OpenForm* f = form()) platform_.onCommand(*f, LOWORD(wParam), HIWORD(wParam));
  return 0;
}

LRESULT FormWindow::OnInitMenuPopup(HMENU menu, bool windowMenu) {
  OpenForm* f = form();
  if (f && !windowMenu) platform_.onInitMenuPopup(*f, menu);
  return 0;
}

LRESULT FormWindow::OnContextMenu(WPARAM wParam, LPARAM lParam) {
  // A right-click over a display, wherever it sits: the frames pass it on to the form.
  OpenForm* f = form();
  // Screen coordinates are signed: on a monitor left of the primary one x may be -100, which
  // LOWORD would read as 65436. A request from the keyboard gives -1, -1 and is passed on like
  // that.
  const POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  if (f && platform_.onContextMenu(*f, at)) return 0;
  return DefWindowProcW(hwnd_, WM_CONTEXTMENU, wParam, lParam);
}

LRESULT FormWindow::OnClose() {
  // The close box, Alt+F4 or any other close unloads the form; its Unload handler runs once.
  const std::string name = form_;
  // The default handling of WM_CLOSE would destroy the window at once, so it is not called; unload
  // decides. The lambda uses the copied name and does not depend on this object's member while the
  // form is unloading.
  platform_.handle([&] { platform_.unload(Control{name}); });
  return 0;
}

LRESULT FormWindow::OnActivate(WPARAM wParam, LPARAM lParam) {
  OpenForm* f = form();
  if (!f) return DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
  // The focus leaves with the window and comes back to the same control.
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    // IsChild also accepts controls deeper down, inside frames.
    if (focus && IsChild(hwnd_, focus)) Win32Platform::part(*f)->lastFocus = focus;
    return 0;
  }
  const HWND last = Win32Platform::part(*f)->lastFocus;
  // The control may have been destroyed or disabled in the meantime. Returning without the default
  // handling matters, since that would put the focus on the form's window itself.
  if (last && IsWindow(last) && IsWindowEnabled(last)) {
    SetFocus(last);
    return 0;
  }
  return DefWindowProcW(hwnd_, WM_ACTIVATE, wParam, lParam);
}

LRESULT FormWindow::OnWindowPosChanged(const WINDOWPOS& pos) {
  // Changes of size or stacking order alone carry SWP_NOMOVE and are not reported.
  if (!(pos.flags & SWP_NOMOVE)) {
    if (OpenForm* f = form()) platform_.onMovedBySystem(*f);
  }
  // The default handling sends WM_MOVE and WM_SIZE from this message, so it must still see it.
  return DefWindowProcW(hwnd_, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

LRESULT FormWindow::OnDpiChanged(WPARAM wParam, const RECT& suggested) {
  // The high word is the new DPI, for example 144 at 150 % scaling; the rectangle is in screen
  // coordinates.
  if (OpenForm* f = form()) platform_.onDpiChanged(*f, HIWORD(wParam), suggested);
  return 0;
}

LRESULT FormWindow::OnSysColorChange() {
  // System-colour references are resolved again from the new scheme.
  platform_.refreshAll();
  return 0;
}

LRESULT FormWindow::OnEndSession(bool ending) {
  // Logging off closes the calculator the ordinary way, so that its settings are saved.
  if (ending) OnClose();
  return 0;
}

FrameWindow::FrameWindow(Win32Platform& platform, std::string form, std::string name)
    : platform_(platform), form_(std::move(form)), name_(std::move(name)) {}

FrameWindow::~FrameWindow() {
  destroyWindow();
}

HWND FrameWindow::create(HWND parent, int id, DWORD style) {
  registerClass(kFrameClass);
  // For a child window the menu argument carries its id, widened to pointer size first. The frame
  // starts with no size.
  CreateWindowExW(0, kFrameClass, L"", style, 0, 0, 0, 0, parent,
                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                  static_cast<NativeWindow*>(this));
  return hwnd_;
}

LRESULT FrameWindow::handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_ERASEBKGND: return OnEraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_PAINT: return OnPaint();
    case WM_DRAWITEM:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORBTN:
    case WM_COMMAND: return OnForward(msg, wParam, lParam);
    default: break;
  }
  // The default handling passes WM_CONTEXTMENU and WM_SETCURSOR up to the parent, which is how
  // they reach the form without a case here.
  return DefWindowProcW(hwnd_, msg, wParam, lParam);
}

LRESULT FrameWindow::OnEraseBackground(HDC dc) {
  const OpenForm* f = platform_.form(form_);
  if (!f) return 0;
  RECT r;
  GetClientRect(hwnd_, &r);
  FillRect(dc, &r, platform_.backgroundBrush(*f, name_));
  return 1;
}

LRESULT FrameWindow::OnPaint() {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd_, &ps);
  if (const OpenForm* f = platform_.form(form_)) platform_.paintLines(*f, name_, dc);
  EndPaint(hwnd_, &ps);
  return 0;
}

LRESULT FrameWindow::OnForward(UINT msg, WPARAM wParam, LPARAM lParam) {
  // The form's window draws and answers for every control, wherever it sits.
  return SendMessageW(GetAncestor(hwnd_, GA_ROOT), msg, wParam, lParam);
}

}  // namespace zivra
