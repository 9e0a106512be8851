#include <sys/stat.h>
#include <unistd.h>

#include <iostream>

#include "tools/replay/Replay.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  // Reading a directory fails at once, which the stream would take for the end of input.
  struct stat in {};
  if (fstat(STDIN_FILENO, &in) == 0 && S_ISDIR(in.st_mode)) {
    std::cerr << "error: the input could not be read: it is a directory\n";
    return 1;
  }
  std::vector<std::string> args(argv + 1, argv + argc);
  return zivra::runReplay(args, std::cin, std::cout, std::cerr);
}
