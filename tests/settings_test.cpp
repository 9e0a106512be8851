// The per-user settings: what is written, how stored texts are read back, the fallbacks, and
// where the window opens.
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <ostream>

#include "Fixture.h"
#include "app/appearance/Colours.h"
#include "app/settings/SettingsTable.h"
#include "platform/Keyboard.h"

namespace zivra::test {
namespace {

// Puts the settings path in front of a bare key, so that the tests can write KLeft alone.
// SaveThenLoadRestoresTheWindow does the reverse by cutting at the last slash.
std::string storeKey(const char* key) {
  return MemoryPlatform::settingKey("VELMO Zivra", "Licenser", key);
}

using Store = std::map<std::string, std::string>;

// A calculator started over a store that already holds these values.
struct Started {
  // Declared before form because form is built on it and must be gone before it.
  MemoryPlatform platform;
  frmZivra form{platform};
  // The separator and the stored values go in before the load, since the form reads them there. An
  // empty Store leaves the keys absent, as on a first run, which is not the same as a key holding
  // an empty text.
  explicit Started(const Store& stored, std::string separator = ",") {
    platform.setDecimalSeparator(std::move(separator));
    for (auto& [k, v] : stored) platform.settings()[storeKey(k.c_str())] = v;
    platform.load(frmZivra::definition(), form);
  }
  // A key that was never written makes at() throw and the test fail, where operator[] would
  // quietly add an empty entry and change the size of the store.
  std::string saved(const char* key) { return platform.settings().at(storeKey(key)); }
};

TEST(Settings, FirstRunOpensAsDesigned) {
  Started s(Store{});
  MemoryPlatform& p = s.platform;
  EXPECT_EQ(p.backColor(kForm), kSysDesktop);
  EXPECT_EQ(p.backColor(kFraText), kSysDesktop);
  for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(p.backColor(key(i)), kSysButtonFace);
  EXPECT_EQ(s.form.licenser().Teckenstorlek, 16);
  EXPECT_FALSE(p.checked(kMenPaagaaende));
  // With nothing stored both edges read as -1, and placing the window on the screen turns that
  // into 0.
  EXPECT_EQ(p.metric(kForm, Metric::Left), 0);
  EXPECT_EQ(p.metric(kForm, Metric::Top), 0);
  EXPECT_TRUE(p.isTopmost(kFrmZivra));
  EXPECT_EQ(p.text(kForm), "Zivra");
  EXPECT_EQ(p.text(kTxtZivra), "");
  // Only the digits and "C" are enabled.
  for (int i = 0; i < kKeyCount; ++i) EXPECT_EQ(p.enabled(key(i)), i <= 9 || i == kKeyClear) << i;
}

// The scripts take a first run's saved file to be the table's fallbacks, the positions aside
// (the window is placed, so they are no longer -1).
TEST(Settings, FirstRunSavesWhatItReadAsFallbacks) {
  Started s(Store{});
  s.platform.closeBox(kFrmZivra);
  // The store began empty, so equal counts show that closing wrote a value for each entry of the
  // table. It is an ASSERT because a missing key would make saved() throw below.
  ASSERT_EQ(s.platform.settings().size(), kSettings.size());
  for (const SettingDef& setting : kSettings) {
    const std::string saved = s.saved(std::string(setting.key).c_str());
    if (setting.read == SettingRead::Position)
      EXPECT_EQ(saved, "0") << setting.key;
    else
      EXPECT_EQ(saved, settingFallback(setting, kSysDesktop, kSysButtonFace)) << setting.key;
  }
}

struct ColourRow {
  const char* name;
  const char* text;
  std::optional<Colour> colour;  // empty: not used, the design colour stays
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const ColourRow& row, std::ostream* os) {
  *os << row.name;
}

// The colour that the window and the text frame keep when the stored one is not used. The keys
// fall back on kSysButtonFace, so the test below needs both.
constexpr Colour kDesign = kSysDesktop;

// Zero is taken from the text "0" but not from "0.0" or "-0". Reading stops at the first character
// that does not belong to the number, so "65280x" is 65280, or 255 * 256, pure green. Plain
// colours end at 16777215. System colours are an index on top of -2147483648: index 30 gives
// -2147483618 and is used, while index 25, -2147483623, is refused.
const ColourRow kColours[] = {
    {"Zero", "0", kBlack},
    {"White", "16777215", kWhite},
    {"SystemColour", "-2147483647", kSysDesktop},
    {"MenuColour", "-2147483644", kSysMenu},
    {"PointZero", "0.0", std::nullopt},
    {"MinusZero", "-0", std::nullopt},
    {"Letters", "abc", std::nullopt},
    {"Empty", "", std::nullopt},
    {"BeyondSigned32", "4294967295", std::nullopt},
    {"Rounded", "255.5", 256},
    {"TrailingText", "65280x", rgb(0, 255, 0)},
    // Numbers that are no colour: the window system refuses them, the design colour stays.
    {"MinusOne", "-1", std::nullopt},
    {"BeyondRgb", "16777216", std::nullopt},
    {"NotInTheSystemTable", "-2147483000", std::nullopt},
    {"NoSystemColour25", "-2147483623", std::nullopt},
    {"LastSystemColour", "-2147483618", static_cast<Colour>(0x8000001Eu)},
};

class StoredColour : public testing::TestWithParam<ColourRow> {};

TEST_P(StoredColour, ColoursTheWindowAndBothKeyGroups) {
  const ColourRow& row = GetParam();
  // The same text goes to the window (KBkg), the digit keys (KSBkg) and the remaining keys
  // (KOBkg), so one row covers the three readings.
  Started s(Store{{"KBkg", row.text}, {"KSBkg", row.text}, {"KOBkg", row.text}});
  MemoryPlatform& p = s.platform;
  EXPECT_EQ(p.backColor(kForm), row.colour.value_or(kDesign));
  EXPECT_EQ(p.backColor(kFraText), row.colour.value_or(kDesign));
  for (int i = 0; i < kKeyCount; ++i)
    EXPECT_EQ(p.backColor(key(i)), row.colour.value_or(kSysButtonFace)) << i;
}

INSTANTIATE_TEST_SUITE_P(Texts, StoredColour, testing::ValuesIn(kColours),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Settings, RefusedStoredColourIsNotSavedBack) {
  Started s(Store{{"KBkg", "-1"}, {"KSBkg", "-1"}, {"KOBkg", "16777216"}});
  // Closing saves the colours in use and not the texts that were read, so a refused value is
  // replaced in the store by the default.
  s.platform.closeBox(kFrmZivra);
  EXPECT_EQ(s.saved("KBkg"), std::to_string(kSysDesktop));
  EXPECT_EQ(s.saved("KSBkg"), std::to_string(kSysButtonFace));
  EXPECT_EQ(s.saved("KOBkg"), std::to_string(kSysButtonFace));
}

TEST(Settings, KeyGroupsLoadSeparately) {
  Started s(Store{{"KSBkg", "255"}, {"KOBkg", "65280"}});
  for (int i = 0; i < kKeyCount; ++i)
    EXPECT_EQ(s.platform.backColor(key(i)), i <= 9 ? 255 : 65280) << i;
}

TEST(Settings, FontSizeTexts) {
  // A half is rounded to the even neighbour: 16.5 gives 16 and 17.5 gives 18. The decimal sign on
  // reading is the point even though the locale here uses a comma, so "20,25" ends at the comma
  // and gives 20. Sizes outside the range, such as 15 and 49, become 16 and not the nearest limit.
  const std::pair<const char*, int> rows[] = {
      {"48", 48},    {"49", 16}, {"15", 16}, {"16.5", 16}, {"17.5", 18}, {"20,25", 20},
      {"99999", 16}, {"", 16},   {"32", 32}, {"-20", 16},  {"abc", 16},  {"47.6", 48}};
  for (auto [text, size] : rows) {
    Started s(Store{{"TStrl", text}});
    EXPECT_EQ(s.form.licenser().Teckenstorlek, size) << text;
    // The form may hold the right size without having applied it, so the font of a key is checked
    // as well.
    EXPECT_EQ(s.platform.fontSize(key(0)), size) << text;
  }
}

TEST(Settings, OnlyTrueChecksTheStrip) {
  // The match is exact, including case. Any other text, even "-1", leaves the strip unchecked.
  for (auto [text, checked] : {std::pair{"True", true},
                               {"true", false},
                               {"TRUE", false},
                               {"False", false},
                               {"", false},
                               {"-1", false}}) {
    Started s(Store{{"VPBer", text}});
    EXPECT_EQ(s.platform.checked(kMenPaagaaende), checked) << text;
    // The opening height already follows the stored strip setting.
    EXPECT_EQ(s.platform.metric(kForm, Metric::Height),
              (checked ? 3510 : 3120) + 15 * (2 + 23 + 20))
        << text;
  }
}

TEST(Settings, PositionTexts) {
  // A large screen, so that no position is pulled back.
  const std::pair<const char*, float> rows[] = {
      {"1500", 1500},   {"-1500", 0}, {"32767", 32767}, {"32768", 32768},
      {"40000", 40000}, {"abc", 0},   {"1500,5", 1500}, {"1500.5", 1500},
      {"1501.5", 1502}, {"", 0},      {"2147483648", 0}};
  // "-1500" is a valid number that placing then moves to 0, whereas "abc" and "2147483648" are not
  // usable and reach 0 by way of the fallback -1. Halves go to the even neighbour again: 1500.5
  // gives 1500 and 1501.5 gives 1502.
  for (auto [text, left] : rows) {
    MemoryPlatform p({.width = 100000, .height = 100000});
    p.settings()[storeKey("KLeft")] = text;
    p.settings()[storeKey("KTop")] = text;
    frmZivra form(p);
    p.load(frmZivra::definition(), form);
    EXPECT_EQ(p.metric(kForm, Metric::Left), left) << text;
    EXPECT_EQ(p.metric(kForm, Metric::Top), left) << text;
  }
}

TEST(Settings, PositionsAreHandedBackAsSigned32Bit) {
  MemoryPlatform p;
  p.settings()[storeKey("KLeft")] = "32768";
  p.settings()[storeKey("KTop")] = "-40000";
  modLicenser licenser;
  // Starting from 0 and not -1 makes sure that a fallback of -1 seen below was really written by
  // the call.
  std::int32_t left = 0, top = 0;
  frmZivra form(p);
  p.load(frmZivra::definition(), form);
  // Called directly to see the positions before the window is placed; through the form, -40000
  // would already have become 0.
  licenser.HaemtaInstaellningar(p, left, top, kSysDesktop, kSysButtonFace);
  EXPECT_EQ(left, 32768);
  EXPECT_EQ(top, -40000);
  p.settings()[storeKey("KLeft")] = "2147483648";
  // Covers the absent key next to the unusable one: 2147483648 is one more than a signed 32-bit
  // value can hold, and both end as -1.
  p.settings().erase(storeKey("KTop"));
  licenser.HaemtaInstaellningar(p, left, top, kSysDesktop, kSysButtonFace);
  EXPECT_EQ(left, -1);
  EXPECT_EQ(top, -1);
}

TEST(Settings, SavedTexts) {
  Started s(Store{}, ",");
  MemoryPlatform& p = s.platform;
  // Stands in for the user's choice in the colour dialog, so the click on the menu entry gets this
  // colour at once.
  p.colourDialog = [](Colour, ColourDialogFlags) { return rgb(10, 20, 30); };
  p.click(Control{kMenBakgrund, 1});
  p.click(kMenPaagaaende);
  p.click(Control{kMenTstrl, 1});
  // Set after the font size click, because growing can move the window. The negative top must be
  // saved as it is: positions are pulled onto the screen when loading, not when saving.
  p.setMetric(kForm, Metric::Left, 1500);
  p.setMetric(kForm, Metric::Top, -45);
  p.closeBox(kFrmZivra);
  EXPECT_EQ(s.saved("TStrl"), "24");
  EXPECT_EQ(s.saved("KLeft"), "1500");
  EXPECT_EQ(s.saved("KTop"), "-45");
  EXPECT_EQ(s.saved("VPBer"), "True");
  EXPECT_EQ(s.saved("KBkg"), "-2147483647");
  EXPECT_EQ(s.saved("KSBkg"), std::to_string(rgb(10, 20, 30)));
  EXPECT_EQ(s.saved("KOBkg"), "-2147483633");
}

// A window system scaled by zero or less reports edges no window can have (QT_SCALE_FACTOR=0
// gave -3.221226E+10). Such an edge is not written; the stored one stays. Edges that a window
// can have are written, the other edge and the other keys in every case.
TEST(Settings, ImpossiblePositionIsNotSaved) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  struct Row {
    const char* name;
    float edge;
    const char* saved;  // what the store holds afterwards; it held "1234" before
  };
  // The limits are those of a signed 32-bit number, so -2^31 is written and 2^31 is not. Floats of
  // that magnitude are 256 apart, which makes -2147483904 the first one below the range. The
  // accepted limit is written with seven significant digits and an exponent, hence "-2,147484E+09"
  // with the locale's comma.
  const Row rows[] = {
      {"not a number", std::numeric_limits<float>::quiet_NaN(), "1234"},
      {"infinity", kInf, "1234"},
      {"minus infinity", -kInf, "1234"},
      {"scaled by zero", -3.221226E+10F, "1234"},
      {"2^31", 2147483648.0F, "1234"},
      {"below -2^31", -2147483904.0F, "1234"},
      {"-2^31", -2147483648.0F, "-2,147484E+09"},
      {"a whole edge", 1500, "1500"},
      {"a negative edge", -45, "-45"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Started s(Store{{"KLeft", "1234"}, {"KTop", "1234"}, {"TStrl", "20"}});
    s.platform.setMetric(kForm, Metric::Left, row.edge);
    // Differs from the stored 1234, so finding 600 afterwards proves that this edge was written
    // although the other one was skipped.
    s.platform.setMetric(kForm, Metric::Top, 600);
    s.platform.closeBox(kFrmZivra);
    EXPECT_EQ(s.saved("KLeft"), row.saved);
    EXPECT_EQ(s.saved("KTop"), "600");
    EXPECT_EQ(s.saved("TStrl"), "20");
    // And the same for the top edge.
    Started t(Store{{"KLeft", "1234"}, {"KTop", "1234"}});
    t.platform.setMetric(kForm, Metric::Top, row.edge);
    t.platform.setMetric(kForm, Metric::Left, 600);
    t.platform.closeBox(kFrmZivra);
    EXPECT_EQ(t.saved("KTop"), row.saved);
    EXPECT_EQ(t.saved("KLeft"), "600");
  }
}

TEST(Settings, FractionalFontSizeIsWrittenWithTheLocalesSeparator) {
  struct Row {
    const char* separator;
    double points;
    const char* text;
  };
  // Four places at most; zeros that lead the fraction stay, trailing ones go.
  for (const Row& row :
       {Row{",", 15.75, "15,75"}, Row{".", 15.75, "15.75"}, Row{",", 16.05, "16,05"},
        Row{",", 16.0004, "16,0004"}, Row{",", 16.00004, "16"}}) {
    SCOPED_TRACE(row.text);
    Started s(Store{}, row.separator);
    // The keys get the size directly, past the menu and the range rule, since no menu entry used
    // here gives a fraction. All of them are set, so it does not matter which key the saved size
    // is taken from.
    for (int i = 0; i < kKeyCount; ++i) s.platform.setFontSize(key(i), row.points);
    s.platform.closeBox(kFrmZivra);
    EXPECT_EQ(s.saved("TStrl"), row.text);
  }
  // Read back in a comma locale, 15,75 is 15 and becomes 16 by the range rule.
  Started again(Store{{"TStrl", "15,75"}});
  EXPECT_EQ(again.form.licenser().Teckenstorlek, 16);
}

TEST(Settings, SaveThenLoadRestoresTheWindow) {
  std::map<std::string, std::string> store;
  {
    Started first(Store{});
    MemoryPlatform& p = first.platform;
    p.colourDialog = [](Colour, ColourDialogFlags) { return rgb(200, 100, 50); };
    p.click(Control{kMenBakgrund, 0});
    p.click(Control{kMenBakgrund, 2});
    p.click(Control{kMenTstrl, 2});
    p.click(kMenPaagaaende);
    p.setMetric(kForm, Metric::Left, 4500);
    p.setMetric(kForm, Metric::Top, 3000);
    p.keyDown(vk::kEscape, 0);
    // Keeps the part after the last slash, because Started puts the path in front again. The map
    // outlives this block, so the second window shares nothing with the first but the saved texts.
    for (auto& [k, v] : p.settings()) store[k.substr(k.rfind('/') + 1)] = v;
  }
  Started second(store);
  MemoryPlatform& p = second.platform;
  EXPECT_EQ(p.backColor(kForm), rgb(200, 100, 50));
  EXPECT_EQ(p.backColor(kFraText), rgb(200, 100, 50));
  // Keys 9 and 10 sit on either side of the border between the groups. Menu entry 1, for the
  // digits, was not used, so key 9 keeps its default while key 10 has the new colour.
  EXPECT_EQ(p.backColor(key(9)), kSysButtonFace);
  EXPECT_EQ(p.backColor(key(10)), rgb(200, 100, 50));
  EXPECT_EQ(second.form.licenser().Teckenstorlek, 32);
  EXPECT_TRUE(p.checked(kMenPaagaaende));
  EXPECT_EQ(p.metric(kForm, Metric::Left), 4500);
  EXPECT_EQ(p.metric(kForm, Metric::Top), 3000);
}

TEST(Settings, EveryWayOfClosingSavesTheSame) {
  const std::function<void(MemoryPlatform&)> ways[] = {
      [](MemoryPlatform& p) { p.click(kMenStaeng); },
      [](MemoryPlatform& p) { p.keyDown(vk::kEscape, 0); },
      [](MemoryPlatform& p) { p.closeBox(kFrmZivra); },
  };
  std::vector<std::map<std::string, std::string>> saved;
  for (const auto& close : ways) {
    Started s(Store{});
    // A changed size and position make the comparison below cover more than the defaults.
    s.platform.click(Control{kMenTstrl, 1});
    s.platform.setMetric(kForm, Metric::Left, 600);
    close(s.platform);
    EXPECT_FALSE(s.platform.isLoaded(kFrmZivra));
    EXPECT_EQ(s.platform.commits(), 1);  // the Unload handler ran once
    saved.push_back(s.platform.settings());
  }
  EXPECT_EQ(saved[0].size(), kSettings.size());
  // Whole maps are compared, so a key written by one way of closing and left out by another would
  // show up too.
  EXPECT_EQ(saved[0], saved[1]);
  EXPECT_EQ(saved[0], saved[2]);
}

TEST(Settings, AFailingStoreStillClosesAndKeepsWhatWasStored) {
  Started s(Store{{"TStrl", "40"}});
  MemoryPlatform& p = s.platform;
  // Switched on after the load, so the window has started normally and the failure hits the saving
  // alone.
  p.settingsFail = true;
  testing::internal::CaptureStderr();
  p.click(kMenStaeng);
  // Ends the capture before the checks, so the text can be examined afterwards. The failure has to
  // appear as one message to the user and as exactly one line here.
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(p.isLoaded(kFrmZivra));
  EXPECT_EQ(s.saved("TStrl"), "40");
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_FALSE(s.form.saveFailure().empty());
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

struct PlaceRow {
  const char* name;
  float screenWidth;
  const char* stored;
  float left;
};

void PrintTo(const PlaceRow& row, std::ostream* os) {
  *os << row.name;
}

// With the window 3165 twips wide on a 28800-twip screen, W - w is 25635.
const PlaceRow kPlaces[] = {
    {"FitsExactly", 28800, "25635", 25635},
    {"OneTwipBeyond", 28800, "25636", 25635},
    {"FarBeyond", 28800, "32000", 25635},
    {"Negative", 28800, "-1", 0},
    {"NotStored", 28800, "", 0},
    // Its left edge, and so its caption, stays on the screen; its right edge is beyond it.
    {"WiderThanTheScreen", 3000, "0", 0},
    {"WiderThanTheScreenNegative", 3000, "-10", 0},
};

class Placement : public testing::TestWithParam<PlaceRow> {};

TEST_P(Placement, PullsTheWindowOntoTheScreen) {
  const PlaceRow& row = GetParam();
  MemoryPlatform p({.width = row.screenWidth});
  // An empty text in the row means that the key is not stored at all; a stored empty text is
  // covered by PositionTexts.
  if (*row.stored) p.settings()[storeKey("KLeft")] = row.stored;
  frmZivra form(p);
  p.load(frmZivra::definition(), form);
  // The expected edges are worked out from this width, so a changed layout shows up here first. On
  // the 3000-twip screen the limit would be 3000 - 3165 = -165, and 0 wins over it.
  EXPECT_EQ(p.metric(kForm, Metric::Width), 3165);
  EXPECT_EQ(p.metric(kForm, Metric::Left), row.left);
}

INSTANTIATE_TEST_SUITE_P(Left, Placement, testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A plain TEST can share the name with the class above because the parameterised tests are
// registered as Left/Placement.
TEST(Placement, UsesTheWindowSizeAfterTheLayout) {
  // At 48 points with the strip the window is 10050 + 675 twips high.
  MemoryPlatform p({.height = 16200});
  p.settings()[storeKey("TStrl")] = "48";
  p.settings()[storeKey("VPBer")] = "True";
  p.settings()[storeKey("KTop")] = "9000";
  frmZivra form(p);
  p.load(frmZivra::definition(), form);
  // The limit is 16200 - 10725 = 5475, so the stored 9000 is pulled up. Placed by its size at 16
  // points, the window would have stayed at 9000 and run off the bottom after the layout.
  EXPECT_EQ(p.metric(kForm, Metric::Top), 16200 - (10050 + 675));
}

}  // namespace
}  // namespace zivra::test
