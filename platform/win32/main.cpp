// The calculator program: the main window on the Windows backend.
#include <exception>
#include <string>

#include "app/Version.h"
#include "app/frmZivra.h"
#include "platform/win32/DialogTheme.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Platform.h"
#include "platform/win32/resource.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  zivra::Win32Platform platform{std::string(zivra::kAppTitle)};
  zivra::frmZivra form(platform);
  try {
    return platform.run(zivra::frmZivra::definition(), form);
  } catch (const std::exception& e) {
    // A failure at start-up is fatal: it is told in a box, as there is no console.
    const std::wstring text = zivra::widen(e.what());
    zivra::DialogTheme theme(IDR_DIALOG_MANIFEST);
    const zivra::DialogTheme::Scope themed(theme);
    MessageBoxW(nullptr, text.c_str(), L"Zivra", MB_ICONERROR | MB_OK);
    return 1;
  }
}
