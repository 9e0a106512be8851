#include <iostream>

#include "tools/replay/Replay.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::vector<std::string> args(argv + 1, argv + argc);
  return zivra::runReplay(args, std::cin, std::cout, std::cerr);
}
