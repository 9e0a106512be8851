// UTF-8, as the calculator holds its texts, and the ANSI code page, as the registry gives
// paths, to and from the UTF-16 that Windows takes.
#pragma once

#include <string>
#include <string_view>

namespace zivra {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

// Texts in the system's ANSI code page, as the registry's "A" functions give them.
std::wstring widenAnsi(std::string_view ansi);
std::string narrowAnsi(std::wstring_view utf16);

}  // namespace zivra
