#include "app/PastedKeys.h"

#include <array>
#include <optional>

#include "app/KeyTable.h"

namespace zivra {
namespace {

constexpr int kSkipped = -1;

struct PastedCharacter {
  char32_t character;
  int key;  // kSkipped: passed over
};

// Digits are not listed: a digit types the key of its value.
constexpr std::array<PastedCharacter, 13> kCharacters{{
    {U',', kKeyComma},
    {U'.', kKeyComma},
    {U'+', kKeyAdd},
    {U'-', kKeySubtract},
    {U'*', kKeyMultiply},
    {U'/', kKeyDivide},
    {U'=', kKeyEquals},
    {U'\u00D7', kKeyMultiply},  // "×"
    {U'\u00F7', kKeyDivide},    // "÷"
    // Blanks that numbers are written with: space, no-break space, thin space, and the narrow
    // no-break space that Swedish number formats group thousands with.
    {U' ', kSkipped},
    {U'\u00A0', kSkipped},
    {U'\u2009', kSkipped},
    {U'\u202F', kSkipped},
}};

// The next code point of the text, advancing past it; empty for a malformed sequence, which
// no key types either.
std::optional<char32_t> nextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    length = 1;
    c = lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1Fu;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0Fu;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07u;
  } else {
    return std::nullopt;
  }
  if (text.size() - at < static_cast<std::size_t>(length)) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3Fu);
  }
  // A character written longer than it needs is malformed too: "1" must not hide as two bytes.
  constexpr std::array<char32_t, 5> kShortest{0, 0, 0x80, 0x800, 0x10000};
  if (c < kShortest[static_cast<std::size_t>(length)] || c > 0x10FFFF) return std::nullopt;
  at += static_cast<std::size_t>(length);
  return c;
}

}  // namespace

PastedKeys pastedKeys(std::string_view utf8) {
  PastedKeys result;
  std::size_t at = 0;
  while (at < utf8.size()) {
    const std::optional<char32_t> c = nextCodePoint(utf8, at);
    if (c && *c >= U'0' && *c <= U'9') {
      result.keys.push_back(static_cast<int>(*c - U'0'));
      continue;
    }
    const PastedCharacter* known = nullptr;
    for (const PastedCharacter& p : kCharacters) {
      if (c && p.character == *c) known = &p;
    }
    if (!known) {
      result.stopped = true;
      break;
    }
    if (known->key != kSkipped) result.keys.push_back(known->key);
  }
  return result;
}

}  // namespace zivra
