#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>
#endif

#include "tools/replay/Replay.h"

namespace {

// The arguments as UTF-8. On Windows argv is in the ANSI code page, where a separator such as
// U+066B becomes "?"; the command line's own UTF-16 text keeps it.
std::vector<std::string> arguments(int argc, char** argv) {
#ifdef _WIN32
  int count = 0;
  if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
      const int n = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
      std::string arg(static_cast<std::size_t>(n > 0 ? n - 1 : 0), '\0');
      if (n > 1) WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), n, nullptr, nullptr);
      args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
  }
#endif
  return std::vector<std::string>(argv + 1, argv + argc);
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Reading a directory fails at once, which the stream would take for the end of input.
  struct stat in {};
  if (fstat(STDIN_FILENO, &in) == 0 && S_ISDIR(in.st_mode)) {
    std::cerr << "error: the input could not be read: it is a directory\n";
    return 1;
  }
  return zivra::runReplay(arguments(argc, argv), std::cin, std::cout, std::cerr);
}
