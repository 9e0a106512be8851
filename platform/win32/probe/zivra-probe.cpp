// Lists the windows of a running calculator from outside, for the desktop smoke test: each
// top-level window whose caption begins with the given text (default "Zivra"), then each of
// its child windows, one line each:
//   <depth> <class> <left> <top> <right> <bottom> enabled|disabled "<text>"
// with screen coordinates in pixels and the text in UTF-8. It reads only what any program
// may read of another program's windows.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n,
                      nullptr, nullptr);
  return out;
}

std::wstring textOf(HWND hwnd) {
  wchar_t buffer[512] = {};
  GetWindowTextW(hwnd, buffer, 512);
  return buffer;
}

void print(HWND hwnd, int depth) {
  wchar_t cls[128] = {};
  GetClassNameW(hwnd, cls, 128);
  RECT r{};
  GetWindowRect(hwnd, &r);
  std::printf("%d %s %ld %ld %ld %ld %s \"%s\"\n", depth, utf8(cls).c_str(), r.left, r.top, r.right,
              r.bottom, IsWindowEnabled(hwnd) ? "enabled" : "disabled", utf8(textOf(hwnd)).c_str());
}

struct Search {
  std::wstring prefix;
  int found = 0;
};

BOOL CALLBACK child(HWND hwnd, LPARAM) {
  int depth = 1;
  for (HWND p = GetParent(hwnd); p && (GetWindowLongPtrW(p, GWL_STYLE) & WS_CHILD);
       p = GetParent(p)) {
    ++depth;
  }
  print(hwnd, depth);
  return TRUE;
}

BOOL CALLBACK topLevel(HWND hwnd, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!IsWindowVisible(hwnd)) return TRUE;
  if (textOf(hwnd).rfind(search->prefix, 0) != 0) return TRUE;
  ++search->found;
  print(hwnd, 0);
  EnumChildWindows(hwnd, child, 0);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  Search search;
  search.prefix = argc > 1 ? argv[1] : L"Zivra";
  EnumWindows(topLevel, reinterpret_cast<LPARAM>(&search));
  std::fflush(stdout);
  return search.found > 0 ? 0 : 1;
}
