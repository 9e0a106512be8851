// Forms as Windows windows: building the windows from a form definition, the life of a form
// from Load to Unload, and the message loop with the form's first look at each key. The
// properties and drawing are in Win32Properties.cpp, the services in Win32Services.cpp.
#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/Keyboard.h"
#include "platform/win32/FormWindow.h"
#include "platform/win32/KeyCodes.h"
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

}  // namespace

Win32Platform::Win32Platform(std::string applicationTitle)
    : appTitle_(std::move(applicationTitle)), registry_(std::make_unique<Win32Registry>()) {
  if (HDC screen = GetDC(nullptr)) {
    dpi_ = std::max(1, GetDeviceCaps(screen, LOGPIXELSY));
    ReleaseDC(nullptr, screen);
  }
  customColours_.fill(RGB(255, 255, 255));
}

Win32Platform::~Win32Platform() {
  // The windows go first, then the fonts and brushes they drew with.
  forms_.clear();
  closed_.clear();
  props_.clear();
}

const Win32Platform::Props& Win32Platform::get(Control c) const {
  auto it = props_.find(id(c));
  if (it == props_.end()) {
    std::string name(c.name);
    if (c.index >= 0) name += "(" + std::to_string(c.index) + ")";
    throw std::out_of_range("no control " + name);
  }
  return it->second;
}

Win32Platform::Props& Win32Platform::at(Control c) {
  return const_cast<Props&>(std::as_const(*this).get(c));
}

HWND Win32Platform::window(std::string_view form) const {
  auto it = forms_.find(std::string(form));
  return it == forms_.end() || !it->second->window ? nullptr : it->second->window->hwnd();
}

Win32Platform::Form* Win32Platform::formOf(HWND root) {
  for (auto& [name, form] : forms_) {
    if (form->window && form->window->hwnd() == root) return form.get();
  }
  return nullptr;
}

HWND Win32Platform::ownerWindow() const {
  for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
    const Form& form = *forms_.at(*it);
    if (form.modal && form.window) return form.window->hwnd();
  }
  return order_.empty() ? nullptr : window(order_.front());
}

Win32Platform::Form& Win32Platform::create(const FormDef& def, FormEvents& events, bool modal) {
  const std::string name(def.name);
  if (forms_.contains(name)) throw std::logic_error("form " + name + " is already loaded");
  auto owned = std::make_unique<Form>();
  Form& form = *owned;
  form.def = &def;
  form.events = &events;
  form.modal = modal;
  form.window = std::make_unique<FormWindow>(*this, name);
  if (!def.menus.empty()) form.menuBar = CreateMenu();
  // A modal form has no form as its owner; only the hidden window, which keeps it out of the
  // task bar.
  const HWND owner = modal && !def.showInTaskbar ? hiddenOwner() : nullptr;
  forms_[name] = std::move(owned);
  order_.push_back(name);

  Props& p = props_[{name, -1}];
  p = Props{};
  static_cast<ControlState&>(p) = designedForm(def, *this);
  p.role = Props::Role::Form;
  const HWND hwnd = form.window->create(formStyle(def.border) | WS_CLIPCHILDREN, formExStyle(def),
                                        owner, form.menuBar);
  if (!hwnd) {
    destroy(name);
    throw PlatformError(static_cast<int>(GetLastError()), "the window could not be created");
  }
  p.hwnd = hwnd;
  SetWindowTextW(hwnd, widen(def.caption).c_str());
  if (!modal) {
    p.icon = loadIcon(GetSystemMetrics(SM_CXICON));
    p.smallIcon = loadIcon(GetSystemMetrics(SM_CXSMICON));
    SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(p.icon));
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(p.smallIcon));
  }
  applyLook(p);
  applyFormGeometry(p);

  int controlId = IDC_FIRST_CONTROL;
  for (const ControlDef& d : def.controls) createControl(form, d, controlId++);
  createMenus(form);

  // The tab order is the windows' order: the controls that take the focus, by tab index.
  std::vector<const ControlDef*> focusable;
  for (const ControlDef& d : def.controls) {
    if (d.tabIndex >= 0 && d.kind == ControlKind::PushButton) focusable.push_back(&d);
  }
  std::ranges::stable_sort(focusable, {}, &ControlDef::tabIndex);
  HWND previous = HWND_TOP;
  for (const ControlDef* d : focusable) {
    HWND control = get(Control{d->name, d->index}).hwnd;
    SetWindowPos(control, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    previous = control;
  }
  return form;
}

void Win32Platform::createControl(Form& form, const ControlDef& d, int controlId) {
  HWND parent = form.window->hwnd();
  bool containerTakesInput = true;
  if (!d.container.empty()) {
    if (auto it = props_.find({std::string(d.container), -1});
        it != props_.end() && it->second.hwnd) {
      parent = it->second.hwnd;
      containerTakesInput = it->second.enabled;
    }
  }
  const Control c{d.name, d.index};
  const std::wstring caption = widen(d.caption);
  const DWORD shown = d.visible ? WS_VISIBLE : 0;
  const auto menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId));
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND hwnd = nullptr;
  switch (d.kind) {
    case ControlKind::Frame: {
      auto frame =
          std::make_unique<FrameWindow>(*this, std::string(form.def->name), std::string(d.name));
      // A disabled frame keeps all input from its contents, which still draw as they are.
      hwnd = frame->create(
          parent, controlId,
          WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | shown | (d.enabled ? 0 : WS_DISABLED));
      form.frames.push_back(std::move(frame));
      break;
    }
    case ControlKind::TextBox:
      if (!d.enabled || !containerTakesInput) {
        // Written by the program alone: a sunken box that takes no focus, shows no caret and
        // lets nothing be typed, drawn in normal, not greyed, colours.
        hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, L"STATIC", caption.c_str(),
                               WS_CHILD | SS_OWNERDRAW | SS_NOPREFIX | shown, 0, 0, 0, 0, parent,
                               menuId, instance, nullptr);
      } else {
        const DWORD align = d.align == TextAlign::Right    ? ES_RIGHT
                            : d.align == TextAlign::Center ? ES_CENTER
                                                           : ES_LEFT;
        hwnd = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", caption.c_str(),
                               WS_CHILD | WS_TABSTOP | ES_AUTOHSCROLL | align | shown, 0, 0, 0, 0,
                               parent, menuId, instance, nullptr);
      }
      break;
    case ControlKind::PushButton:
      // Drawn by the form, so that a key shows exactly the background colour it was given.
      hwnd = CreateWindowExW(0, L"BUTTON", caption.c_str(),
                             WS_CHILD | BS_OWNERDRAW | shown | (d.tabIndex >= 0 ? WS_TABSTOP : 0) |
                                 (d.enabled ? 0 : WS_DISABLED),
                             0, 0, 0, 0, parent, menuId, instance, nullptr);
      break;
    case ControlKind::Label:
      hwnd = CreateWindowExW(0, L"STATIC", caption.c_str(), WS_CHILD | SS_OWNERDRAW | shown, 0, 0,
                             0, 0, parent, menuId, instance, nullptr);
      break;
    case ControlKind::Picture:
      hwnd = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_ICON | SS_REALSIZEIMAGE | shown, 0, 0,
                             0, 0, parent, menuId, instance, nullptr);
      break;
    case ControlKind::Line:                 // drawn by its container
    case ControlKind::ColourDialog: break;  // a service, not a window: chooseColour()
  }

  form.controlIds[controlId] = id(c);
  Props& p = props_[id(c)];
  p = Props{};
  p.kind = d.kind;
  p.form = std::string(form.def->name);
  p.container = std::string(d.container);
  p.left = d.left;
  p.top = d.top;
  p.width = d.width;
  p.height = d.height;
  p.back = d.back;
  p.fore = d.fore;
  p.text = d.caption;
  p.enabled = d.enabled;
  p.visible = d.visible;
  p.font = d.font.points;
  p.face = d.font.face;
  p.align = d.align;
  p.lineWidth = d.lineWidth;
  p.defaultButton = d.defaultButton;
  p.cancelButton = d.cancelButton;
  p.hwnd = hwnd;
  applyFont(p);
  applyLook(p);
  applyGeometry(p);
}

void Win32Platform::createMenus(Form& form) {
  const FormDef& def = *form.def;
  int commandId = IDM_FIRST_MENU;
  std::map<Id, UINT> counts;  // items so far in each menu
  for (const MenuDef& m : def.menus) {
    const Control c{m.name, m.index};
    const bool opensSubmenu = std::ranges::any_of(def.menus, [&](const MenuDef& child) {
      return child.parent == m.name && child.parentIndex == m.index;
    });
    HMENU parent = form.menuBar;
    Id parentId{"", -1};
    if (!m.parent.empty()) {
      parentId = {std::string(m.parent), m.parentIndex};
      parent = get(Control{m.parent, m.parentIndex}).menu;
    }
    Props& p = props_[id(c)];
    p = Props{};
    p.role = Props::Role::Menu;
    p.form = std::string(def.name);
    p.text = m.caption;
    p.parentMenu = parent;
    p.menuPosition = counts[parentId]++;
    // Captions keep their "&": the menu underlines the access letter that follows it.
    const std::wstring caption = widen(m.caption);
    if (opensSubmenu) {
      p.menu = CreatePopupMenu();
      AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(p.menu),
                  caption.c_str());
    } else {
      AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(commandId), caption.c_str());
      form.controlIds[commandId] = id(c);
      ++commandId;
    }
  }
  if (form.menuBar) DrawMenuBar(form.window->hwnd());
}

void Win32Platform::showForm(Form& form) {
  const HWND hwnd = form.window->hwnd();
  ShowWindow(hwnd, SW_SHOW);
  UpdateWindow(hwnd);
  SetForegroundWindow(hwnd);
  // The focus starts on the first control in the tab order that can take it.
  const ControlDef* first = nullptr;
  for (const ControlDef& d : form.def->controls) {
    const auto it = props_.find({std::string(d.name), d.index});
    if (d.tabIndex < 0 || d.kind != ControlKind::PushButton || it == props_.end() ||
        !it->second.enabled) {
      continue;
    }
    if (!first || d.tabIndex < first->tabIndex) first = &d;
  }
  HWND focus = GetFocus();
  if (first && (!focus || !IsChild(hwnd, focus))) {
    form.lastFocus = get(Control{first->name, first->index}).hwnd;
    SetFocus(form.lastFocus);
  }
}

int Win32Platform::run(const FormDef& def, FormEvents& events) {
  const std::string name(def.name);
  Form& form = create(def, events, false);
  dispatch([&] { events.Load(); });
  if (isLoaded(name) && !failure_) {
    showForm(form);
    messageLoop(name);
  }
  if (isLoaded(name)) destroy(name);
  closed_.clear();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  return 0;
}

void Win32Platform::showModal(const FormDef& def, FormEvents& events) {
  const std::string name(def.name);
  Form& form = create(def, events, true);
  try {
    events.Load();
  } catch (...) {
    if (isLoaded(name)) destroy(name);
    throw;
  }
  if (!isLoaded(name)) return;
  Props& p = props_.at({name, -1});
  if (!p.positioned) {
    // Centred on the screen: the form that opened it may stand off the screen meanwhile.
    const float t = twipsPerPixelY();
    const int x = (GetSystemMetrics(SM_CXSCREEN) - pixels(p.width)) / 2;
    const int y = (GetSystemMetrics(SM_CYSCREEN) - pixels(p.height)) / 2;
    p.left = static_cast<float>(x) * t;
    p.top = static_cast<float>(y) * t;
    p.positioned = true;
    applyFormGeometry(p);
  }
  // Modal: every other form takes no input until this one is unloaded.
  for (const std::string& other : order_) {
    HWND w = window(other);
    if (other != name && w && IsWindowEnabled(w)) {
      EnableWindow(w, FALSE);
      form.disabledOwners.push_back(w);
    }
  }
  showForm(form);
  messageLoop(name);
  if (isLoaded(name)) unload(Control{def.name});
}

HWND Win32Platform::hiddenOwner() {
  if (!hiddenOwner_) {
    hiddenOwner_.reset(CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                                       GetModuleHandleW(nullptr), nullptr));
  }
  return hiddenOwner_.get();
}

void Win32Platform::unload(Control formControl) {
  const std::string name(formControl.name);
  auto it = forms_.find(name);
  if (it == forms_.end() || it->second->unloading) return;
  it->second->unloading = true;
  FormEvents* events = it->second->events;
  try {
    // The Unload handler still sees the whole window.
    events->Unload();
  } catch (...) {
    destroy(name);
    throw;
  }
  destroy(name);
}

void Win32Platform::destroy(const std::string& name) {
  auto node = forms_.extract(name);
  if (node.empty()) return;
  std::erase(order_, name);
  std::unique_ptr<Form> form = std::move(node.mapped());
  // The owner takes input again before this window goes, so that it, and not some other
  // program, becomes the active window.
  for (HWND owner : form->disabledOwners) EnableWindow(owner, TRUE);
  if (!form->disabledOwners.empty()) SetActiveWindow(form->disabledOwners.front());
  if (form->window && form->window->hwnd()) {
    ShowWindow(form->window->hwnd(), SW_HIDE);
    DestroyWindow(form->window->hwnd());
  }
  std::erase_if(props_, [&](const auto& entry) { return entry.second.form == name; });
  // The object behind the window may still be in its window procedure.
  closed_.push_back(std::move(form));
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

bool Win32Platform::preTranslate(MSG& msg) {
  const bool keyDown = msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN;
  if (!keyDown && msg.message != WM_SYSCHAR) return false;
  const HWND root = GetAncestor(msg.hwnd, GA_ROOT);
  Form* form = formOf(root);
  if (!form || form->unloading) return false;
  const std::string name(form->def->name);
  const bool alt = (msg.lParam & (1 << 29)) != 0;
  if (msg.message == WM_SYSCHAR) {
    return clickMnemonic(*form, static_cast<wchar_t>(msg.wParam));
  }
  // Without a focused control, keys arrive at the active window as system keys even when
  // Alt is up; they are ordinary keys all the same.
  if (msg.message == WM_SYSKEYDOWN && !alt) msg.message = WM_KEYDOWN;

  if (form->def->keyPreview) {
    const int keyCode = keyCodeOf(msg.wParam, msg.lParam);
    const int shift = currentShiftState();
    FormEvents* events = form->events;
    dispatch([&] { events->KeyDown(keyCode, shift); });
    // A closed form takes the key no further.
    if (!isLoaded(name) || failure_) return true;
    form = forms_.at(name).get();
    // The key goes on to the control that has the focus now.
    const HWND focus = GetFocus();
    if (focus && GetAncestor(focus, GA_ROOT) == root) msg.hwnd = focus;
  }
  if (msg.message != WM_KEYDOWN) return false;
  const int ctrlAlt = currentShiftState() & (kCtrlBit | kAltBit);
  switch (msg.wParam) {
    case VK_RETURN: clickForEnter(*form); return true;
    case VK_ESCAPE:
      for (const auto& [key, p] : props_) {
        if (p.form == name && p.kind == ControlKind::PushButton && p.cancelButton) {
          clickButton(*form, key);
          return true;
        }
      }
      return form->modal;  // a modal form without a cancel button ignores Esc
    case VK_TAB:
      if (ctrlAlt == 0) {
        const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
        if (HWND next = GetNextDlgTabItem(root, GetFocus(), back ? TRUE : FALSE)) SetFocus(next);
        return true;
      }
      return false;
    default: return false;
  }
}

bool Win32Platform::clickButton(Form& form, Id button) {
  auto it = props_.find(button);
  if (it == props_.end() || !it->second.enabled || it->second.kind != ControlKind::PushButton) {
    return false;
  }
  FormEvents* events = form.events;
  const Control c{button.first, button.second};
  // The copy of the name keeps the control valid for the handler, which may unload the form.
  dispatch([&] { events->Click(c); });
  return true;
}

void Win32Platform::clickForEnter(Form& form) {
  // Enter clicks the push button that has the focus, else the form's default button.
  const std::string name(form.def->name);
  const HWND focus = GetFocus();
  for (const auto& [key, p] : props_) {
    if (p.form == name && p.kind == ControlKind::PushButton && p.hwnd == focus && focus) {
      const Id button = key;
      clickButton(form, button);
      return;
    }
  }
  for (const auto& [key, p] : props_) {
    if (p.form == name && p.kind == ControlKind::PushButton && p.defaultButton) {
      const Id button = key;
      clickButton(form, button);
      return;
    }
  }
}

bool Win32Platform::clickMnemonic(Form& form, wchar_t letter) {
  // Alt with a push button's access letter clicks it; other letters go to the menu bar.
  const std::string name(form.def->name);
  const wchar_t wanted = static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
      CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(letter)))));
  for (const auto& [key, p] : props_) {
    if (p.form != name || p.kind != ControlKind::PushButton || !p.enabled) continue;
    const wchar_t own = accessLetter(widen(p.text));
    if (!own) continue;
    const wchar_t upper = static_cast<wchar_t>(reinterpret_cast<UINT_PTR>(
        CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(own)))));
    if (upper != wanted) continue;
    const Id button = key;
    SetFocus(p.hwnd);
    clickButton(form, button);
    return true;
  }
  return false;
}

void Win32Platform::onCommand(Form& form, int commandId, int notification) {
  auto it = form.controlIds.find(commandId);
  if (it == form.controlIds.end()) return;
  const Id source = it->second;
  auto p = props_.find(source);
  if (p == props_.end()) return;
  FormEvents* events = form.events;
  const Control c{source.first, source.second};
  if (p->second.role == Props::Role::Menu) {
    // The check mark is the program's to set; the menu sets nothing by itself.
    if (p->second.enabled) dispatch([&] { events->Click(c); });
    return;
  }
  if (p->second.kind == ControlKind::PushButton && notification == BN_CLICKED) {
    if (p->second.enabled) dispatch([&] { events->Click(c); });
    return;
  }
  if (p->second.kind == ControlKind::TextBox && notification == EN_CHANGE && p->second.hwnd) {
    const int n = GetWindowTextLengthW(p->second.hwnd);
    std::wstring text(static_cast<std::size_t>(n) + 1, L'\0');
    GetWindowTextW(p->second.hwnd, text.data(), n + 1);
    text.resize(static_cast<std::size_t>(n));
    p->second.text = narrow(text);
  }
}

void Win32Platform::onInitMenuPopup(Form& form, HMENU menu) {
  // A top-level menu "clicks" as it opens, before its items show.
  const std::string name(form.def->name);
  for (const auto& [key, p] : props_) {
    if (p.form == name && p.role == Props::Role::Menu && p.menu == menu &&
        p.parentMenu == form.menuBar) {
      FormEvents* events = form.events;
      const Id source = key;
      const Control c{source.first, source.second};
      dispatch([&] { events->Click(c); });
      return;
    }
  }
}

}  // namespace zivra
