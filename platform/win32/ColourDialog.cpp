#include "platform/win32/ColourDialog.h"

#include "platform/Platform.h"

namespace zivra {
namespace {

// GetProcAddress hands back a generic function pointer; through void (*)() it becomes the
// entry's own type.
template <typename Function>
Function entry(HMODULE library, const char* name) {
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(library, name)));
}

}  // namespace

ColourDialog::~ColourDialog() {
  if (library_) FreeLibrary(library_);
}

void ColourDialog::load() {
  // Only from the system folder: never a comdlg32.dll lying beside the program or in the
  // current folder.
  library_ = LoadLibraryExW(L"comdlg32.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  if (library_) {
    chooseColor_ = entry<decltype(&ChooseColorW)>(library_, "ChooseColorW");
    extendedError_ = entry<decltype(&CommDlgExtendedError)>(library_, "CommDlgExtendedError");
  }
  if (!chooseColor_ || !extendedError_) {
    const auto error = static_cast<int>(GetLastError());
    if (library_) FreeLibrary(library_);
    library_ = nullptr;
    chooseColor_ = nullptr;
    extendedError_ = nullptr;
    throw PlatformError(error, "the colour dialog could not be shown");
  }
}

bool ColourDialog::choose(CHOOSECOLORW& cc, DWORD& error) {
  if (!library_) load();
  error = 0;
  if (chooseColor_(&cc)) return true;
  error = extendedError_();
  return false;
}

}  // namespace zivra
