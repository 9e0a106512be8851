// The child windows of a form's controls and the items of its menu bar, built from their
// definitions as the form model creates their records.
#include <algorithm>

#include "platform/win32/FormWindow.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"

namespace zivra {

void Win32Platform::buildControl(OpenForm& f, Record& r, const ControlDef& d) {
  Window& w = *part(f);
  HWND parent = w.window->hwnd();
  if (!d.container.empty()) {
    if (const Record* container = find(Control{d.container}); container && hwndOf(*container)) {
      parent = hwndOf(*container);
    }
  }
  const int controlId = w.nextControlId++;
  const std::wstring caption = widen(d.caption);
  const DWORD shown = d.visible ? WS_VISIBLE : 0;
  const auto menuId = reinterpret_cast<HMENU>(static_cast<INT_PTR>(controlId));
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  HWND hwnd = nullptr;
  switch (d.kind) {
    case ControlKind::Frame: {
      auto frame =
          std::make_unique<FrameWindow>(*this, std::string(f.def->name), std::string(d.name));
      // A disabled frame keeps all input from its contents, which still draw as they are.
      hwnd = frame->create(
          parent, controlId,
          WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | shown | (d.enabled ? 0 : WS_DISABLED));
      w.frames.push_back(std::move(frame));
      break;
    }
    case ControlKind::TextBox:
      if (!takesTyping(r)) {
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
  w.controlIds[controlId] = RecordId{r.name, r.index};
  auto p = std::make_unique<Part>();
  p->hwnd = hwnd;
  r.native = std::move(p);
  screenReader_->describe(hwnd, d);
  drawFont(r);
  drawLook(r);
  drawGeometry(r);
}

void Win32Platform::buildMenu(OpenForm& f, Record& r, const MenuDef& m) {
  Window& w = *part(f);
  const FormDef& def = *f.def;
  const bool submenu = opensSubmenu(def, m);
  HMENU parent = w.menuBar;
  RecordId parentId{"", -1};
  if (!m.parent.empty()) {
    parentId = {std::string(m.parent), m.parentIndex};
    if (const Record* up = find(Control{m.parent, m.parentIndex}); up && part(*up)) {
      parent = part(*up)->menu;
    }
  }
  auto p = std::make_unique<Part>();
  p->parentMenu = parent;
  p->menuPosition = w.menuItems[parentId]++;
  // Captions keep their "&": the menu underlines the access letter that follows it.
  const std::wstring caption = widen(m.caption);
  if (submenu) {
    p->menu = CreatePopupMenu();
    AppendMenuW(parent, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(p->menu), caption.c_str());
  } else {
    const int commandId = w.nextCommandId++;
    AppendMenuW(parent, MF_STRING, static_cast<UINT_PTR>(commandId), caption.c_str());
    w.controlIds[commandId] = RecordId{r.name, r.index};
  }
  r.native = std::move(p);
}

}  // namespace zivra
