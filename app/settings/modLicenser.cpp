#include "app/settings/modLicenser.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "app/KeyTable.h"
#include "app/LeadingNumber.h"
#include "app/NumberText.h"
#include "app/appearance/Layout.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

constexpr std::int64_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A font size as the toolkit gives it back, to four decimal places (halves to even), with
// the locale's separator only when there is a fraction: 16, or 15,75.
std::string fontSizeText(double points, std::string_view separator) {
  const long long tenThousandths = std::llround(std::nearbyint(points * 10000.0));
  std::string text = std::to_string(tenThousandths / 10000);
  long long fraction = std::llabs(tenThousandths % 10000);
  if (fraction != 0) {
    std::string f(4, '0');
    for (std::size_t i = 4; i-- > 0; fraction /= 10) f[i] = static_cast<char>('0' + fraction % 10);
    while (f.back() == '0') f.pop_back();
    text += separator;
    text += f;
  }
  return text;
}

// A stored colour is used when it is "0" or reads as a non-zero number, so that an empty or
// garbled value keeps the colour the control already has.
std::optional<Colour> storedColour(const std::string& text) {
  if (text != "0") {
    const std::optional<double> value = leadingNumber(text);
    if (!value || *value == 0) return std::nullopt;
  }
  const std::optional<long long> whole = wholeNumber(text, kInt32Min, kInt32Max);
  if (!whole) return std::nullopt;
  return static_cast<Colour>(*whole);
}

// Finite, and in the signed 32-bit range once rounded to whole twips (halves to even, as
// loading converts).
bool savablePosition(float edge) {
  if (!std::isfinite(edge)) return false;
  const double whole = std::nearbyint(static_cast<double>(edge));
  return whole >= static_cast<double>(kInt32Min) && whole <= static_cast<double>(kInt32Max);
}

void applyColour(Platform& p, Control c, Colour colour) {
  try {
    p.setBackColor(c, colour);
  } catch (const PlatformError&) {
    // A colour the window system refuses is skipped, key by key.
  }
}

// The window's value behind a setting, as it is now. Each fits a double exactly.
double windowValue(const Platform& p, SettingSource source) {
  switch (source) {
    case SettingSource::KeyFontSize: return p.fontSize(key(0));
    case SettingSource::WindowLeft: return p.metric(kForm, Metric::Left);
    case SettingSource::WindowTop: return p.metric(kForm, Metric::Top);
    case SettingSource::StripShown: return p.checked(kMenPaagaaende) ? 1 : 0;
    case SettingSource::WindowColour: return p.backColor(kForm);
    case SettingSource::DigitKeyColour: return p.backColor(key(firstKeyOf(ColourGroup::DigitKeys)));
    case SettingSource::OperatorKeyColour:
      return p.backColor(key(firstKeyOf(ColourGroup::OperatorKeys)));
  }
  return 0;
}

std::string savedText(const SettingDef& s, double value, const std::string& separator) {
  switch (s.text) {
    case SettingText::FontSize: return fontSizeText(value, separator);
    case SettingText::Position: return numberText(static_cast<float>(value), separator);
    case SettingText::Flag: return value != 0 ? "True" : "False";
    case SettingText::ColourValue: return std::to_string(static_cast<Colour>(value));
  }
  return {};
}

void applyColour(Platform& p, SettingSource source, Colour colour) {
  if (source == SettingSource::WindowColour) {
    applyColour(p, kForm, colour);
    return;
  }
  const ColourGroup group =
      source == SettingSource::DigitKeyColour ? ColourGroup::DigitKeys : ColourGroup::OperatorKeys;
  for (const KeyDef& k : kKeys)
    if (k.group == group) applyColour(p, key(k.index), colour);
}

std::int16_t storedFontSize(const std::string& text) {
  const std::optional<long long> size = wholeNumber(text, kInt16Min, kInt16Max);
  return (size && *size >= kMinFontSize && *size <= kMaxFontSize) ? static_cast<std::int16_t>(*size)
                                                                  : kMinFontSize;
}

// Positions are whole twips in the signed 32-bit range, so that a window on the right half of a
// wide screen comes back where it was.
std::int32_t storedPosition(const std::string& text) {
  const std::optional<long long> v = wholeNumber(text, kInt32Min, kInt32Max);
  return v ? static_cast<std::int32_t>(*v) : std::int32_t{-1};
}

}  // namespace

void modLicenser::SparaInstaellningar(Platform& p) const {
  const std::string sep = p.decimalSeparator();
  for (const SettingDef& s : kSettings) {
    const double value = windowValue(p, s.source);
    // A position that no window can have (a window system scaled by zero or less reports
    // infinities and edges billions of twips away) is not written: the stored one stays.
    if (s.text == SettingText::Position && !savablePosition(static_cast<float>(value))) continue;
    p.saveSetting(kSettingsApp, kSettingsSection, s.key, savedText(s, value, sep));
  }
  p.commitSettings();
}

void modLicenser::HaemtaInstaellningar(Platform& p, std::int32_t& Vaenster, std::int32_t& Topp,
                                       Colour StdBakgrund, Colour StdKnappBakgrund) {
  for (SettingSource source : kLoadOrder) {
    const SettingDef& s = settingOf(source);
    const std::string text = p.getSetting(kSettingsApp, kSettingsSection, s.key,
                                          settingFallback(s, StdBakgrund, StdKnappBakgrund));
    switch (s.read) {
      case SettingRead::ColourValue:
        if (auto c = storedColour(text)) applyColour(p, source, *c);
        break;
      case SettingRead::FontSize: Teckenstorlek = storedFontSize(text); break;
      case SettingRead::Flag:
        // Only "True" checks the strip; loading never clears the check mark.
        if (text == "True") p.setChecked(kMenPaagaaende, true);
        break;
      case SettingRead::Position:
        (source == SettingSource::WindowLeft ? Vaenster : Topp) = storedPosition(text);
        break;
    }
  }
}

}  // namespace zivra
