// Fuzzes the settings loader: arbitrary text for each stored value, loaded by the
// main window over the in-memory store. Loading must always complete with usable settings,
// take a value in its plain written form exactly, and what it then saves must load back to
// the same window and save the same texts again.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "app/KeyTable.h"
#include "app/frmZivra.h"
#include "app/frmZivraDef.h"
#include "app/settings/SettingsTable.h"
#include "platform/common/ColourCheck.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "settings fuzz: %s\n", what.c_str());
  std::abort();
}

using Store = std::map<std::string, std::string>;

std::string storeKey(std::string_view key) {
  return MemoryPlatform::settingKey(kSettingsApp, kSettingsSection, key);
}

// A whole number in its plain written form: "0", or an optional "-" and digits without
// leading zeros, within [lo, hi].
std::optional<long long> plainWhole(const std::string& s, long long lo, long long hi) {
  std::size_t i = s.size() > 1 && s[0] == '-' ? 1 : 0;
  if (i == s.size() || s.size() - i > 11 || (s[i] == '0' && s.size() - i > 1)) return {};
  if (s == "-0") return {};
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return {};
    v = v * 10 + (s[i] - '0');
  }
  if (s[0] == '-') v = -v;
  if (v < lo || v > hi) return {};
  return v;
}

// What a loaded window shows of its settings.
struct Loaded {
  int fontSize;
  bool strip;
  float left, top;
  Colour window, digits, operators;
  bool operator==(const Loaded&) const = default;
};

struct Run {
  MemoryPlatform platform;
  frmZivra form{platform};
  Loaded loaded{};
  Store saved;
};

Colour groupColour(const MemoryPlatform& p, int first, int last) {
  const Colour c = p.backColor(key(first));
  for (int i = first + 1; i <= last; ++i)
    if (p.backColor(key(i)) != c) fail("the keys of one colour group differ");
  return c;
}

// Loads a window from the store, checks what it took, then closes it (which saves).
void loadAndSave(Run& run, const Store& store, const std::string& separator) {
  MemoryPlatform& p = run.platform;
  p.setDecimalSeparator(separator);
  p.settings() = store;
  p.load(frmZivra::definition(), run.form);

  const int size = run.form.licenser().Teckenstorlek;
  if (size < 16 || size > 48) fail("font size " + std::to_string(size));
  run.loaded = {size,
                p.checked(kMenPaagaaende),
                p.metric(kForm, Metric::Left),
                p.metric(kForm, Metric::Top),
                p.backColor(kForm),
                groupColour(p, 0, 9),
                groupColour(p, kKeyComma, kKeyBackspace)};
  const Loaded& l = run.loaded;
  for (Colour c : {l.window, l.digits, l.operators})
    if (!isValidColour(c)) fail("an invalid colour " + std::to_string(c) + " was applied");

  // The window is on the screen whenever it fits on it.
  const float width = p.metric(kForm, Metric::Width), height = p.metric(kForm, Metric::Height);
  const float screenW = p.screenWidth(), screenH = p.screenHeight();
  if (width <= screenW && (l.left < 0 || l.left + width > screenW)) fail("left edge off screen");
  if (height <= screenH && (l.top < 0 || l.top + height > screenH)) fail("top edge off screen");

  // A value in its plain written form is taken exactly.
  auto stored = [&](std::string_view k) -> std::optional<std::string> {
    auto it = store.find(storeKey(k));
    if (it == store.end()) return {};
    return it->second;
  };
  if (auto t = stored(settingKey(SettingSource::KeyFontSize))) {
    if (auto v = plainWhole(*t, 16, 48); v && *v != size) fail("font size " + *t + " not taken");
  }
  if (auto t = stored(settingKey(SettingSource::StripShown)); (t && *t == "True") != l.strip)
    fail("strip setting not taken");
  auto colour = [&](std::string_view k, Colour shown) {
    auto t = stored(k);
    if (!t) return;
    auto v = plainWhole(*t, std::numeric_limits<std::int32_t>::min(),
                        std::numeric_limits<std::int32_t>::max());
    if (v && isValidColour(static_cast<Colour>(*v)) && shown != static_cast<Colour>(*v))
      fail(std::string(k) + " " + *t + " not taken");
  };
  colour(settingKey(SettingSource::WindowColour), l.window);
  colour(settingKey(SettingSource::DigitKeyColour), l.digits);
  colour(settingKey(SettingSource::OperatorKeyColour), l.operators);
  auto position = [&](std::string_view k, float shown, float room) {
    auto t = stored(k);
    if (!t) return;
    if (auto v = plainWhole(*t, 0, std::numeric_limits<std::int32_t>::max());
        v && static_cast<float>(*v) <= room && shown != static_cast<float>(*v))
      fail(std::string(k) + " " + *t + " not taken");
  };
  position(settingKey(SettingSource::WindowLeft), l.left, screenW - width);
  position(settingKey(SettingSource::WindowTop), l.top, screenH - height);

  p.closeBox(kFrmZivra);
  if (!run.form.saveFailure().empty()) fail("saving failed: " + run.form.saveFailure());
  run.saved = p.settings();
}

void check(const Store& store, const std::string& separator) {
  Run first;
  loadAndSave(first, store, separator);
  for (const SettingDef& s : kSettings)
    if (!first.saved.contains(storeKey(s.key))) fail("no " + std::string(s.key) + " saved");
  const std::string& strip = first.saved.at(storeKey(settingKey(SettingSource::StripShown)));
  if (strip != "True" && strip != "False") fail("strip setting saved as " + strip);

  // What was saved loads back to the same window. A window pulled back onto the screen may
  // stand half a twip off the whole twips that are saved (the window's size need not be whole
  // twips), so the first reload may move it by less than a twip; from then on loading and
  // saving change nothing at all.
  Run second;
  loadAndSave(second, first.saved, separator);
  Loaded moved = second.loaded;
  for (auto [was, now] :
       {std::pair{first.loaded.left, &moved.left}, std::pair{first.loaded.top, &moved.top}})
    if (std::fabs(*now - was) < 1) *now = was;
  if (!(moved == first.loaded)) fail("the saved settings load back differently");
  Run third;
  loadAndSave(third, second.saved, separator);
  if (!(third.loaded == second.loaded)) fail("the settings saved again load back differently");
  if (third.saved != second.saved) fail("saving the reloaded settings wrote other texts");
}

}  // namespace
}  // namespace zivra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zivra;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // One text per line, in the order of kSettings; the keys past the last line are not stored.
  Store store;
  std::size_t start = 0;
  for (const SettingDef& s : kSettings) {
    const std::string_view k = s.key;
    if (start > input.size()) break;
    const std::size_t end = std::min(input.find('\n', start), input.size());
    store[storeKey(k)] = std::string(input.substr(start, end - start));
    start = end + 1;
  }
  check(store, ",");
  check(store, ".");
  return 0;
}
