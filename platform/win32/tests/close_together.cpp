// Closes every calculator window at the same moment, as a logoff does: the windows of class
// ZivraForm are found first, then WM_CLOSE is posted to each one right after the other, so
// that the calculators save their settings at the same time. For
// tests/scripts/windows-two-closes-check.sh. Exits with 1 when it found no window.
#include <windows.h>

#include <vector>

namespace {

BOOL CALLBACK collect(HWND hwnd, LPARAM param) {
  wchar_t cls[64] = {};
  GetClassNameW(hwnd, cls, 64);
  if (lstrcmpW(cls, L"ZivraForm") == 0 && IsWindowVisible(hwnd))
    reinterpret_cast<std::vector<HWND>*>(param)->push_back(hwnd);
  return TRUE;
}

}  // namespace

int wmain() {
  std::vector<HWND> windows;
  EnumWindows(collect, reinterpret_cast<LPARAM>(&windows));
  for (HWND hwnd : windows) PostMessageW(hwnd, WM_CLOSE, 0, 0);
  return windows.empty() ? 1 : 0;
}
