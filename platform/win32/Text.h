// UTF-8, as the calculator holds its texts, to and from the UTF-16 that Windows takes.
#pragma once

#include <string>
#include <string_view>

namespace zivra {

std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace zivra
