/*
 * Decodes outside text one UTF-8 character at a time and decides from the result what may be
 * shown. isSeparator accepts a string that is exactly one printable character. quoted walks
 * through a text of any content, copies the characters that decode and print, and escapes the rest
 * byte by byte.
 */
#include "tools/replay/InputText.h"

#include <cstdint>
#include <cstdio>

namespace zivra {
namespace {

// The length of the well-formed UTF-8 character at the start of s (no overlong form, no
// surrogate, at most U+10FFFF) and its code point; 0 when there is none.
std::size_t utf8Character(std::string_view s, std::uint32_t& codePoint) {
  if (s.empty()) return 0;
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(0);
  std::size_t n;
  std::uint32_t cp, min;
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    n = 2, cp = lead & 0x1Fu, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, cp = lead & 0x0Fu, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4, cp = lead & 0x07u, min = 0x10000;
  } else {
    return 0;
  }
  if (s.size() < n) return 0;
  for (std::size_t i = 1; i < n; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i) & 0x3Fu);
  }
  // min catches overlong forms: C0 AF decodes to 0x2F, below 0x80, and is refused.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  codePoint = cp;
  return n;
}

bool isControl(std::uint32_t cp) {
  return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F);
}

}  // namespace

bool isSeparator(std::string_view s) {
  std::uint32_t cp = 0;
  const std::size_t n = utf8Character(s, cp);
  return n != 0 && n == s.size() && !isControl(cp);
}

std::string quoted(std::string_view s) {
  std::string out;
  std::size_t i = 0;
  while (i < s.size() && i < kQuotedBytes) {
    std::uint32_t cp = 0;
    const std::size_t n = utf8Character(s.substr(i), cp);
    if (n != 0 && !isControl(cp) && cp != '\\') {
      out.append(s, i, n);
      i += n;
      continue;
    }
    // Four characters and the closing zero: a TAB becomes \x09.
    char hex[5];
    std::snprintf(hex, sizeof hex, "\\x%02X", static_cast<unsigned char>(s[i]));
    out += hex;
    // One byte only, so that a good character right after a stray byte is still kept whole.
    ++i;
  }
  if (i < s.size()) out += "...";
  return out;
}

}  // namespace zivra
