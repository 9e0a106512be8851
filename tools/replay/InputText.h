// Checks and quoting for the text that reaches the replay tool from outside: its arguments
// and its input lines.
#pragma once

#include <string>
#include <string_view>

namespace zivra {

// One UTF-8 character that prints: not a control character (C0, DEL, C1, so never a TAB or a
// line break, which would break the tool's output lines), and well-formed UTF-8.
bool isSeparator(std::string_view s);

// A piece of outside text fit for a one-line message: its first kQuotedBytes bytes (and the
// rest of a character cut there), control bytes, backslashes and bytes that are not UTF-8
// written as \xNN, and "..." when more followed.
inline constexpr std::size_t kQuotedBytes = 64;
std::string quoted(std::string_view s);

}  // namespace zivra
