/*
 * Converts text between UTF-16 and a code page. Both helpers call Windows twice, first for the
 * length and then to fill a string of that size.
 */
#include "platform/win32/Text.h"

#include <windows.h>

namespace zivra {

namespace {

std::wstring toUtf16(UINT codePage, std::string_view text) {
  // A length of 0 is an error to MultiByteToWideChar, so empty text returns early. With an
  // explicit length no terminator is counted: the two UTF-8 bytes of "å" give n = 1.
  if (text.empty()) return {};
  const int size = static_cast<int>(text.size());
  const int n = MultiByteToWideChar(codePage, 0, text.data(), size, nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(codePage, 0, text.data(), size, out.data(), n);
  return out;
}

// Characters that the ANSI code page lacks are replaced, so that direction can lose text.
std::string fromUtf16(UINT codePage, std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int size = static_cast<int>(utf16.size());
  const int n = WideCharToMultiByte(codePage, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(codePage, 0, utf16.data(), size, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

std::wstring widen(std::string_view utf8) {
  return toUtf16(CP_UTF8, utf8);
}

std::string narrow(std::wstring_view utf16) {
  return fromUtf16(CP_UTF8, utf16);
}

std::wstring widenAnsi(std::string_view ansi) {
  return toUtf16(CP_ACP, ansi);
}

std::string narrowAnsi(std::wstring_view utf16) {
  return fromUtf16(CP_ACP, utf16);
}

}  // namespace zivra
