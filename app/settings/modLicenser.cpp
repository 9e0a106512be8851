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

// The stored keys, spelled once for saving and loading.
constexpr std::string_view kTStrl = "TStrl";
constexpr std::string_view kKLeft = "KLeft";
constexpr std::string_view kKTop = "KTop";
constexpr std::string_view kVPBer = "VPBer";
constexpr std::string_view kKBkg = "KBkg";
constexpr std::string_view kKSBkg = "KSBkg";
constexpr std::string_view kKOBkg = "KOBkg";

constexpr std::int64_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// A font size as the window system reports it, to four decimal places (halves to even), with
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

void applyColour(Platform& p, Control c, Colour colour) {
  try {
    p.setBackColor(c, colour);
  } catch (const PlatformError&) {
    // A colour the window system refuses is skipped, key by key.
  }
}

}  // namespace

void modLicenser::SparaInstaellningar(Platform& p) const {
  auto save = [&](std::string_view key, const std::string& value) {
    p.saveSetting(kSettingsApp, kSettingsSection, key, value);
  };
  const std::string sep = p.decimalSeparator();
  save(kTStrl, fontSizeText(p.fontSize(key(0)), sep));
  save(kKLeft, numberText(p.metric(kForm, Metric::Left), sep));
  save(kKTop, numberText(p.metric(kForm, Metric::Top), sep));
  save(kVPBer, p.checked(kMenPaagaaende) ? "True" : "False");
  save(kKBkg, std::to_string(p.backColor(kForm)));
  save(kKSBkg, std::to_string(p.backColor(key(firstKeyOf(ColourGroup::DigitKeys)))));
  save(kKOBkg, std::to_string(p.backColor(key(firstKeyOf(ColourGroup::OperatorKeys)))));
  p.commitSettings();
}

void modLicenser::HaemtaInstaellningar(Platform& p, std::int32_t& Vaenster, std::int32_t& Topp,
                                       Colour StdBakgrund, Colour StdKnappBakgrund) {
  auto read = [&](std::string_view key, const std::string& fallback) {
    return p.getSetting(kSettingsApp, kSettingsSection, key, fallback);
  };
  const std::string stdKnapp = std::to_string(StdKnappBakgrund);

  if (auto c = storedColour(read(kKBkg, std::to_string(StdBakgrund)))) applyColour(p, kForm, *c);
  if (auto c = storedColour(read(kKSBkg, stdKnapp))) {
    for (const KeyDef& k : kKeys)
      if (k.group == ColourGroup::DigitKeys) applyColour(p, key(k.index), *c);
  }
  if (auto c = storedColour(read(kKOBkg, stdKnapp))) {
    for (const KeyDef& k : kKeys)
      if (k.group == ColourGroup::OperatorKeys) applyColour(p, key(k.index), *c);
  }

  const std::optional<long long> size = wholeNumber(read(kTStrl, "16"), kInt16Min, kInt16Max);
  Teckenstorlek = (size && *size >= kMinFontSize && *size <= kMaxFontSize)
                      ? static_cast<std::int16_t>(*size)
                      : kMinFontSize;

  // Only "True" checks the strip; loading never clears the check mark.
  if (read(kVPBer, "False") == "True") p.setChecked(kMenPaagaaende, true);

  // Positions are whole twips in the signed 32-bit range, so that a window on the right half
  // of a wide screen comes back where it was.
  auto position = [&](std::string_view key) {
    const std::optional<long long> v = wholeNumber(read(key, "-1"), kInt32Min, kInt32Max);
    return v ? static_cast<std::int32_t>(*v) : std::int32_t{-1};
  };
  Vaenster = position(kKLeft);
  Topp = position(kKTop);
}

}  // namespace zivra
