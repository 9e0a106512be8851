// The keys' tooltips on Windows: one tooltip control for each form, made when the mouse first
// rests over the form, so that the common controls are loaded only then and not at every start;
// each key is a tool whose text is asked for as it shows (TTN_GETDISPINFO), so that it names
// the keys of the layout in use at that moment.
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
  // from now on. Nothing when the common controls cannot be loaded.
  void hover(HWND form, const std::vector<HWND>& tools);
  // The tooltip control of the form; nullptr before the first hover.
  HWND of(HWND form) const;
  // The text a tooltip shows, kept until the next one is asked for.
  const wchar_t* keep(std::wstring text);
  // The form goes, and its tooltip control with it.
  void forget(HWND form);

 private:
  HMODULE library_ = nullptr;
  bool tried_ = false;
  std::vector<std::pair<HWND, HWND>> controls_;  // form, tooltip control
  std::wstring shown_;
};

}  // namespace zivra
