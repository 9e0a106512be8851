// The common colour dialog, from comdlg32 loaded the first time the dialog opens. Linked in,
// comdlg32 and the libraries it needs in turn (the shell's among them) would be loaded and
// set up at every start, for a dialog that most sessions never open.
#pragma once

#include <windows.h>
// <commdlg.h> needs <windows.h> before it.
// clang-format off
#include <commdlg.h>
// clang-format on

namespace zivra {

class ColourDialog {
 public:
  ColourDialog() = default;
  ~ColourDialog();
  ColourDialog(const ColourDialog&) = delete;
  ColourDialog& operator=(const ColourDialog&) = delete;

  // ChooseColorW, and on its failure CommDlgExtendedError(): 0 when the user cancelled.
  // Throws PlatformError when the library cannot be loaded.
  bool choose(CHOOSECOLORW& cc, DWORD& error);

 private:
  void load();

  HMODULE library_ = nullptr;
  decltype(&ChooseColorW) chooseColor_ = nullptr;
  decltype(&CommDlgExtendedError) extendedError_ = nullptr;
};

}  // namespace zivra
