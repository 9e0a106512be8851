// The keys' tooltips on Windows: one tooltip control for each form, made when the mouse first
// rests over the form, so that the common controls are loaded only then and not at every start;
// each key and display is a tool whose text is asked for as it shows (TTN_GETDISPINFO), so that
// a key names the keys of the layout in use at that moment.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

namespace zivra {

class ToolTips {
 public:
  ToolTips() = default;
  ~ToolTips();
  ToolTips(const ToolTips&) = delete;
  ToolTips& operator=(const ToolTips&) = delete;

  // The mouse is over the form: its tooltip control, with these windows as its tools, exists
  // from now on. Nothing when the common controls cannot be loaded. The caller activates the
  // themed controls' manifest around it.
  void hover(HWND form, const std::vector<HWND>& tools);
  // The mouse moves over the form itself, not over an enabled window in it: over a disabled key
  // or a display in its disabled frame, whose mouse input the form gets. Each tool is also an
  // area of the form, which is put where its window stands now.
  void followLayout(HWND form);
  // The window of a tool of the form's tooltip control, by the tool's id; nullptr for none.
  HWND toolWindow(HWND form, UINT_PTR id, bool idIsWindow) const;
  // The tooltip control of the form; nullptr before the first hover.
  HWND of(HWND form) const;
  // The text a tooltip shows, kept until the next one is asked for.
  const wchar_t* keep(std::wstring text);
  // The form goes, and its tooltip control with it.
  void forget(HWND form);

 private:
  HMODULE library_ = nullptr;
  bool tried_ = false;
  struct Tips {
    HWND form;
    HWND control;
    std::vector<HWND> tools;  // an area tool's id is its place here plus one
  };
  std::vector<Tips> controls_;
  std::wstring shown_;
};

}  // namespace zivra
