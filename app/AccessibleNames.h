// What a screen reader calls the main window's keys and displays, in Swedish: a digit key by
// its digit, every other key by what it does.
#pragma once

#include <string_view>

#include "app/KeyTable.h"

namespace zivra {

inline constexpr std::string_view kDisplayName = "Resultat";
inline constexpr std::string_view kDisplayDescription = "Det inmatade talet eller resultatet";
inline constexpr std::string_view kStripName = "Pågående beräkning";

// The key table holds the spoken names; a digit key is named by its digit, its caption.
constexpr std::string_view accessibleKeyName(const KeyDef& key) {
  return key.spokenName.empty() ? key.caption : key.spokenName;
}

constexpr std::string_view accessibleKeyDescription(const KeyDef& key) {
  return key.spokenDescription;
}

}  // namespace zivra
