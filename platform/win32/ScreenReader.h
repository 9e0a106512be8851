// Screen readers on Windows. The keys are owner-drawn buttons, which a screen reader would call
// by their captions ("C", "<", "*"), and the displays static windows named by whatever they
// show. oleacc's dynamic annotation gives each window the Swedish name and description of its
// definition instead, and makes a display read-only text whose value is the text shown, with
// a value-change event for each new text; the display that shows the result is also a live
// region, so that each new text is spoken although the focus is on a key.
#pragma once

#include <windows.h>
// clang-format off
#include <oleacc.h>
// clang-format on

#include <memory>
#include <string_view>
#include <vector>

#include "platform/FormDef.h"

namespace zivra {

class ScreenReaderNames {
 public:
  // Annotates through this service, holding a reference to it; null: nothing is annotated.
  explicit ScreenReaderNames(IAccPropServices* services);
  ~ScreenReaderNames();
  ScreenReaderNames(const ScreenReaderNames&) = delete;
  ScreenReaderNames& operator=(const ScreenReaderNames&) = delete;

  // oleacc's own service; without it (no COM) screen readers get the windows' own texts.
  static std::unique_ptr<ScreenReaderNames> fromSystem();

  // The control's window takes its name and description; a text box becomes read-only text.
  void describe(HWND window, const ControlDef& def);
  // A display shows a new text: its value, and the events that tell a screen reader.
  void textShown(HWND window, std::string_view text);
  // The windows of a form that goes: their annotations go with them.
  void forgetWithin(HWND root);

 private:
  IAccPropServices* services_;
  std::vector<HWND> annotated_;
  std::vector<HWND> displays_;
  std::vector<HWND> announced_;
};

}  // namespace zivra
