// Screen readers on Windows. The keys are owner-drawn buttons, which a screen reader would call
// by their captions ("C", "<", "*"), and the displays static windows named by whatever they
// show. oleacc's dynamic annotation gives each window the Swedish name and description of its
// definition instead, and makes a display read-only text whose value is the text shown, with
// a value-change event for each new text. What the calculator announces goes to a live region
// of the form's own, so that it is spoken although the focus is on a key.
#pragma once

#include <windows.h>
// clang-format off
#include <oleacc.h>
// clang-format on

#include <memory>
#include <string_view>
#include <utility>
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
  // A display shows a new text: its value, and the event that tells a screen reader.
  void textShown(HWND window, std::string_view text);
  // Has a screen reader speak the text unasked: the form's live region takes it as its name,
  // and tells it at once, or, while the form is not shown yet, once it is.
  void announce(HWND form, std::string_view text);
  // The form is shown, with its first focus: what was announced before is told now.
  void formShown(HWND form);
  // The windows of a form that goes: their annotations go with them.
  void forgetWithin(HWND root);

 private:
  IAccPropServices* services_;
  std::vector<HWND> annotated_;
  std::vector<HWND> displays_;
  // Each form's live region: a window that draws nothing, made on the form's first
  // announcement, and destroyed with the form.
  std::vector<std::pair<HWND, HWND>> liveRegions_;
  std::vector<HWND> untold_;  // live regions of forms not shown yet, with a text to tell
};

}  // namespace zivra
