// Starting a program that runs on its own: no shell, no arguments, not the calculator's child.
#pragma once

#include <string>

namespace zivra {

// Starts the program at `path`, which must be absolute (the current folder never supplies a
// program), with no arguments and the calculator's environment, in a session of its own so
// that a Ctrl+C or hang-up meant for the calculator does not end it. The path is used as the
// system's bytes, UTF-8 or not. True when the program was started; false when it could not
// be (not found, not executable, no process to spare).
bool startDetachedProgram(const std::string& path);

// Whether an ordinary file exists at `path`, taken as the system's bytes.
bool regularFileExists(const std::string& path);

}  // namespace zivra
