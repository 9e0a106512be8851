// The life of a form as a Windows window: its window and menu bar, showing it (modally or not),
// closing it, and the message loop. The child windows of the controls are built in
// Win32Controls.cpp, the key and command messages turned into the model's calls in
// Win32Events.cpp, the drawing is in Win32Properties.cpp and the services in Win32Services.cpp.
#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Registry.h"
#include "platform/win32/resource.h"

namespace zivra {
namespace {

DWORD formStyle(FormBorder border) {
  // A caption with a close box only: no minimise or maximise box, no resizing.
  switch (border) {
    case FormBorder::FixedToolWindow: return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    case FormBorder::FixedDialog: return WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
  }
  return WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
}

DWORD formExStyle(const FormDef& def) {
  DWORD ex = WS_EX_CONTROLPARENT;
  if (def.border == FormBorder::FixedToolWindow) ex |= WS_EX_TOOLWINDOW;
  if (def.border == FormBorder::FixedDialog) ex |= WS_EX_DLGMODALFRAME;
  // A tool window has no task bar button of its own unless it asks for one.
  if (def.showInTaskbar) ex |= WS_EX_APPWINDOW;
  return ex;
}

HICON loadIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_ZIVRA),
                                       IMAGE_ICON, size, size, LR_DEFAULTCOLOR | LR_SHARED));
}

}  // namespace

Win32Platform::Win32Platform(std::string applicationTitle)
    : Win32Platform(std::move(applicationTitle), nullptr) {
  // oleacc's annotation service is a COM object, on this, the user-interface thread.
  comStarted_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
  screenReader_ = ScreenReaderNames::fromSystem();
}

Win32Platform::Win32Platform(std::string applicationTitle, IAccPropServices* annotations)
    : appTitle_(std::move(applicationTitle)),
      registry_(std::make_unique<Win32Registry>()),
      screenReader_(std::make_unique<ScreenReaderNames>(annotations)) {
  if (HDC screen = GetDC(nullptr)) {
    dpi_ = std::max(1, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
  }
  customColours_.fill(RGB(255, 255, 255));
}

Win32Platform::~Win32Platform() {
  // The windows go first (forms still open without their Unload handlers), then the fonts and
  // brushes they drew with.
  while (!order().empty()) destroy(order().back());
  closed_.clear();
  screenReader_.reset();
  if (comStarted_) CoUninitialize();
}

void Win32Platform::handle(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (!failure_) failure_ = std::current_exception();
  }
}

HWND Win32Platform::window(std::string_view name) const {
  const OpenForm* f = form(name);
  return f && part(*f) && part(*f)->window ? part(*f)->window->hwnd() : nullptr;
}

OpenForm* Win32Platform::formOf(HWND root) {
  for (const std::string& name : order()) {
    OpenForm* f = form(name);
    if (part(*f) && part(*f)->window && part(*f)->window->hwnd() == root) return f;
  }
  return nullptr;
}

HWND Win32Platform::ownerWindow() const {
  const OpenForm* owner =
      ownerForm([this](const OpenForm& f) { return window(f.def->name) != nullptr; });
  return owner ? window(owner->def->name) : nullptr;
}

HWND Win32Platform::hiddenOwner() {
  if (!hiddenOwner_) {
    hiddenOwner_.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
  }
  return hiddenOwner_.get();
}

void Win32Platform::buildForm(OpenForm& f) {
  const FormDef& def = *f.def;
  const std::string name(def.name);
  auto w = std::make_unique<Window>();
  w->window = std::make_unique<FormWindow>(*this, name);
  w->nextControlId = IDC_FIRST_CONTROL;
  w->nextCommandId = IDM_FIRST_MENU;
  if (!def.menus.empty()) w->menuBar = CreateMenu();
  Window& win = *w;
  f.native = std::move(w);
  // A modal form has no form as its owner; only the hidden window, which keeps it out of the
  // task bar.
  const HWND owner = f.modal && !def.showInTaskbar ? hiddenOwner() : nullptr;
  const HWND hwnd = win.window->create(formStyle(def.border) | WS_CLIPCHILDREN, formExStyle(def),
                                       owner, win.menuBar);
  if (!hwnd) {
    throw PlatformError(static_cast<int>(GetLastError()), "the window could not be created");
  }
  auto p = std::make_unique<Part>();
  p->hwnd = hwnd;
  SetWindowTextW(hwnd, widen(def.caption).c_str());
  if (!f.modal) {
    p->icon = loadIcon(GetSystemMetrics(SM_CXICON));
    p->smallIcon = loadIcon(GetSystemMetrics(SM_CXSMICON));
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(p->icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(p->smallIcon));
  }
  f.record->native = std::move(p);
  drawLook(*f.record);
  drawFormGeometry(*f.record);
}

void Win32Platform::formBuilt(OpenForm& f) {
  if (part(f)->menuBar) DrawMenuBar(part(f)->window->hwnd());
  // The tab order is the windows' order.
  HWND previous = HWND_TOP;
  for (const Record* r : tabOrder(f)) {
    const HWND control = hwndOf(*r);
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  }
}

void Win32Platform::showForm(OpenForm& f) {
  const HWND hwnd = part(f)->window->hwnd();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetForegroundWindow(hwnd);
  const Record* first = chooseFirstFocus(f);
  const HWND focus = GetFocus();
  if (first && hwndOf(*first) && (!focus || !IsChild(hwnd, focus))) {
    part(f)->lastFocus = hwndOf(*first);
    SetFocus(part(f)->lastFocus);
  }
  // What the form's Load had to say, once the window and its focus are there to say it in.
  screenReader_->formShown(hwnd);
}

int Win32Platform::run(const FormDef& def, FormEvents& events) {
  const std::string name(def.name);
  OpenForm& f = create(def, events, false);
  handle([&] { events.Load(); });
  if (isLoaded(name) && !failure_) {
    showForm(f);
    messageLoop(name);
  }
  if (isLoaded(name)) destroy(name);
  closed_.clear();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return 0;
}

void Win32Platform::runModal(OpenForm& f) {
  const std::string name(f.def->name);
  Record& r = *f.record;
  if (!r.positioned) {
    // Centred on the screen: the form that opened it may stand off the screen meanwhile.
    const float t = twipsPerPixelY();
    const int x = (GetSystemMetrics(SM_CXSCREEN) - pixels(r.width)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - pixels(r.height)) / 2;
    r.left = static_cast<float>(x) * t;
    r.top = static_cast<float>(y) * t;
    r.positioned = true;
    drawFormGeometry(r);
  }
  // Modal: every other form takes no input until this one is unloaded.
  for (const std::string& other : order()) {
    HWND w = window(other);
    if (other != name && w && IsWindowEnabled(w)) {
      EnableWindow(w, FALSE);
      part(f)->disabledOwners.push_back(w);
    }
  }
  showForm(f);
  messageLoop(name);
}

void Win32Platform::closeForm(OpenForm& f) {
  Window* w = part(f);
  if (!w) return;
  // The owner takes input again before this window goes, so that it, and not some other
  // program, becomes the active window.
  for (HWND owner : w->disabledOwners) EnableWindow(owner, TRUE);
  if (!w->disabledOwners.empty()) SetActiveWindow(w->disabledOwners.front());
  if (w->window && w->window->hwnd()) {
    screenReader_->forgetWithin(w->window->hwnd());
    toolTips_.forget(w->window->hwnd());
    ShowWindow(w->window->hwnd(), SW_HIDE);
    DestroyWindow(w->window->hwnd());
  }
}

void Win32Platform::messageLoop(const std::string& name) {
  MSG msg;
  ++loopDepth_;
  while (isLoaded(name) && !failure_) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      // A quit request from outside: it ends the outermost loop too.
      if (got == 0) PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!preTranslate(msg)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    // Back in the outermost loop, no window procedure of a closed form is running any more.
    if (loopDepth_ == 1) closed_.clear();
  }
  --loopDepth_;
}

}  // namespace zivra
