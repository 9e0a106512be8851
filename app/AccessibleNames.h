// What a screen reader calls the main window's keys and displays, in Swedish: a digit key by
// its digit, every other key by what it does.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "app/KeyTable.h"

namespace zivra {

struct KeySpeech {
  KeyRole role;
  std::string_view caption;  // the operator keys share a role: told apart by their caption
  std::string_view name;
  std::string_view description;  // empty where the name says it all
};

inline constexpr std::array<KeySpeech, 8> kKeySpeech{{
    {KeyRole::Comma, ",", "decimalkomma", ""},
    {KeyRole::Operator, "+", "plus", ""},
    {KeyRole::Operator, "-", "minus", ""},
    {KeyRole::Operator, "*", "gånger", ""},
    {KeyRole::Operator, "/", "delat med", ""},
    {KeyRole::Equals, "=", "lika med", "Räknar ut och visar resultatet"},
    {KeyRole::Clear, "C", "rensa", "Tömmer displayen och den pågående beräkningen"},
    {KeyRole::Backspace, "<", "radera sista tecknet", ""},
}};

inline constexpr std::string_view kDisplayName = "Resultat";
inline constexpr std::string_view kDisplayDescription = "Det inmatade talet eller resultatet";
inline constexpr std::string_view kStripName = "Pågående beräkning";

// By value, not by pointer: GCC's UndefinedBehaviorSanitizer cannot evaluate a pointer's
// null test at compile time, and the window definition is built at compile time.
constexpr std::optional<KeySpeech> keySpeech(const KeyDef& key) {
  for (const KeySpeech& s : kKeySpeech) {
    if (s.role == key.role && s.caption == key.caption) return s;
  }
  return std::nullopt;
}

// A digit key is named by its digit, which is its caption.
constexpr std::string_view accessibleKeyName(const KeyDef& key) {
  const std::optional<KeySpeech> s = keySpeech(key);
  return s ? s->name : key.caption;
}

constexpr std::string_view accessibleKeyDescription(const KeyDef& key) {
  const std::optional<KeySpeech> s = keySpeech(key);
  return s ? s->description : std::string_view{};
}

}  // namespace zivra
