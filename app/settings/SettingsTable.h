// The stored settings as data: each value's key, the form of the text written, what the reader
// falls back to, how a stored text is read and what in the window is saved. The settings
// procedures, their tests, the fuzzers and (through tools/settings-table) the scripts take the
// keys and defaults from here, so that a new setting is one row and its two cases below.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/FormDef.h"

namespace zivra {

inline constexpr std::string_view kSettingsApp = "VELMO Zivra";
inline constexpr std::string_view kSettingsSection = "Licenser";

// The text written.
enum class SettingText {
  FontSize,     // four decimal places at most, the locale's separator only before a fraction
  Position,     // as numberText shows the float
  Flag,         // "True" or "False"
  ColourValue,  // the 32 bits as a signed decimal integer
};

// How a stored text is read back.
enum class SettingRead {
  FontSize,     // 16-bit whole number; outside the font-size range, or unusable, the smallest size
  Position,     // 32-bit whole number; -1 when unusable
  Flag,         // exactly "True" sets it; any other text leaves it as it is
  ColourValue,  // "0" or a non-zero number, 32-bit; anything else leaves the colour as it is
};

// What in the main window a value is saved from and loaded into.
enum class SettingSource {
  KeyFontSize,       // the font size of key 0, which all keys and displays follow
  WindowLeft,        // the window's left edge, twips
  WindowTop,         // the window's top edge, twips
  StripShown,        // the check mark of the strip's menu item
  WindowColour,      // the window's background
  DigitKeyColour,    // the digit keys' background (their first key is saved)
  OperatorKeyColour  // the operator keys' background (their first key is saved)
};

// Where the reader's fallback comes from: a fixed text, or a design colour that the caller
// passes (the window's, or the keys').
enum class SettingFallback { Text, WindowDesignColour, KeyDesignColour };

struct SettingDef {
  std::string_view key;
  SettingText text;
  SettingFallback fallback;
  std::string_view fallbackText;  // for SettingFallback::Text
  SettingRead read;
  SettingSource source;
};

// In the order in which they are saved.
inline constexpr auto kSettings = std::to_array<SettingDef>({
    {"TStrl", SettingText::FontSize, SettingFallback::Text, "16", SettingRead::FontSize,
     SettingSource::KeyFontSize},
    {"KLeft", SettingText::Position, SettingFallback::Text, "-1", SettingRead::Position,
     SettingSource::WindowLeft},
    {"KTop", SettingText::Position, SettingFallback::Text, "-1", SettingRead::Position,
     SettingSource::WindowTop},
    {"VPBer", SettingText::Flag, SettingFallback::Text, "False", SettingRead::Flag,
     SettingSource::StripShown},
    {"KBkg",
     SettingText::ColourValue,
     SettingFallback::WindowDesignColour,
     {},
     SettingRead::ColourValue,
     SettingSource::WindowColour},
    {"KSBkg",
     SettingText::ColourValue,
     SettingFallback::KeyDesignColour,
     {},
     SettingRead::ColourValue,
     SettingSource::DigitKeyColour},
    {"KOBkg",
     SettingText::ColourValue,
     SettingFallback::KeyDesignColour,
     {},
     SettingRead::ColourValue,
     SettingSource::OperatorKeyColour},
});

// The order of loading differs from that of saving: the colours come first, so that the
// controls are coloured before the caller lays them out, and the position last.
inline constexpr std::array<SettingSource, kSettings.size()> kLoadOrder{
    SettingSource::WindowColour, SettingSource::DigitKeyColour, SettingSource::OperatorKeyColour,
    SettingSource::KeyFontSize,  SettingSource::StripShown,     SettingSource::WindowLeft,
    SettingSource::WindowTop};

// The row of a source; every source has one.
constexpr const SettingDef& settingOf(SettingSource source) {
  for (const SettingDef& s : kSettings)
    if (s.source == source) return s;
  return kSettings[0];  // not reached: checked below
}

constexpr bool everySourceOnce() {
  for (std::size_t i = 0; i < kSettings.size(); ++i) {
    if (settingOf(kSettings[i].source).key != kSettings[i].key) return false;
    bool loaded = false;
    for (SettingSource s : kLoadOrder) loaded = loaded || s == kSettings[i].source;
    if (!loaded) return false;
  }
  return true;
}
static_assert(everySourceOnce(), "each setting has one source and is loaded once");

// The key of a source, as the store names it.
constexpr std::string_view settingKey(SettingSource source) {
  return settingOf(source).key;
}

// The text a reader gets for a value that is not stored, given the caller's design colours.
inline std::string settingFallback(const SettingDef& s, Colour windowDesign, Colour keyDesign) {
  switch (s.fallback) {
    case SettingFallback::WindowDesignColour: return std::to_string(windowDesign);
    case SettingFallback::KeyDesignColour: return std::to_string(keyDesign);
    case SettingFallback::Text: break;
  }
  return std::string(s.fallbackText);
}

}  // namespace zivra
