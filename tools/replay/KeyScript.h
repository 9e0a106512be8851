// Key lines as the replay tool and the tests write them: tokens separated by blanks, each a
// click on the key with that caption ("7", ",", "=") or a key-down with a Windows key code and
// a Shift-state mask ("k48", "k48+1"). Both read them with these functions, so that a line
// means the same in a golden session and in a test.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/memory/MemoryPlatform.h"

namespace zivra {

struct KeyStep {
  enum class Kind { Click, KeyDown };
  Kind kind = Kind::Click;
  int index = 0;  // Click: the key's index
  int code = 0;   // KeyDown: the key code, 0 to 65535
  int shift = 0;  // KeyDown: the Shift-state bits, 0 to 7
};

// The line's tokens, split at blanks.
std::vector<std::string> keyTokens(std::string_view line);

// One token as a step, or nothing when it is none of the two forms.
std::optional<KeyStep> keyStep(std::string_view token);

// Works one step on the main window loaded in `platform`, as a user would: a click on a key,
// or a key-down through the window's KeyDown handler. Returns false once the window is closed.
bool play(MemoryPlatform& platform, const KeyStep& step);

}  // namespace zivra
