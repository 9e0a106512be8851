// The replay tool: drives the real main-window logic over the in-memory window system, one
// freshly started calculator per input line, and prints what the window then shows.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace zivra {

// Runs the tool with its command-line arguments (without the program name); returns the exit
// status.
int runReplay(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err);

}  // namespace zivra
