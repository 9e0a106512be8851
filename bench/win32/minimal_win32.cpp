// The floor for zivra.exe: a static MinGW C++ Win32 program with std::string and exceptions
// that opens one window with a menu bar, two edit boxes and 18 push buttons, and paints it.
// Its size and its start-up under Wine are what zivra.exe is measured against.
#include <windows.h>

#include <stdexcept>
#include <string>

namespace {

// Closing the window reaches DefWindowProcW, which destroys it; the WM_DESTROY that follows posts
// the quit message that ends the loop in wWinMain. Menu and button commands get only default
// handling.
LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM w, LPARAM l) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, w, l);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  try {
    WNDCLASSW wc{};
    wc.lpfnWndProc = windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A class background given as a system colour must be its index plus one, so that index 0
    // differs from a null brush.
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"MinimalWin32";
    if (!RegisterClassW(&wc)) throw std::runtime_error("RegisterClassW");
    HMENU bar = CreateMenu();
    for (const wchar_t* item : {L"&Arkiv", L"&Inställning", L"&Om"}) {
      HMENU popup = CreatePopupMenu();
      AppendMenuW(popup, MF_STRING, 1, item);
      // With MF_POPUP the id argument carries the submenu's handle. The bar then owns the popup,
      // and the window owns the bar, so destroying the window frees them all.
      AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(popup), item);
    }
    HWND window =
        CreateWindowExW(0, wc.lpszClassName, L"Miniräknare",
                        WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, CW_USEDEFAULT,
                        CW_USEDEFAULT, 236, 330, nullptr, bar, instance, nullptr);
    if (!window) throw std::runtime_error("CreateWindowExW");
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"0", WS_CHILD | WS_VISIBLE | ES_RIGHT, 8, 8, 204,
                    30, window, nullptr, instance, nullptr);
    const std::wstring captions = L"789+C456-<123*0,=/";
    for (std::size_t i = 0; i < captions.size(); ++i) {
      // The captions fill rows of 5, 5, 4 and 4. For i = 12, the "3", row and column are both 2,
      // which puts the button at x 88, y 128.
      const int row = i < 5 ? 0 : i < 10 ? 1 : i < 14 ? 2 : 3;
      const int column = static_cast<int>(i < 5 ? i : i < 10 ? i - 5 : i < 14 ? i - 10 : i - 14);
      const std::wstring caption(1, captions[i]);
      CreateWindowExW(0, L"BUTTON", caption.c_str(), WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON,
                      8 + 40 * column, 48 + 40 * row, 33, 33, window, nullptr, instance, nullptr);
    }
    CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", L"", WS_CHILD | WS_VISIBLE, 8, 208, 204, 24, window,
                    nullptr, instance, nullptr);
    ShowWindow(window, show);
    UpdateWindow(window);
    MSG msg;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure, so testing for > 0 ends the loop on
    // both.
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
  } catch (const std::exception& e) {
    const std::string what = e.what();
    MessageBoxA(nullptr, what.c_str(), "minimal_win32", MB_OK);
    return 1;
  }
}
