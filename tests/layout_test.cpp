// The window laid out for each font size, the font-size menu, and the strip shown and hidden.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "Fixture.h"
#include "app/appearance/Layout.h"

namespace zivra::test {
namespace {

// With the in-memory screen: 15 twips per pixel, border 1, caption 23, menu 20 pixels.
constexpr float kT = 15;
// A form's width counts the border pixel on its left and right sides, so 2 * 15 * 1 = 30 twips
// come on top of the controls and margins.
constexpr float kWidthExtra = 2 * kT * 1;
// What the form's height holds besides the laid-out area: two borders, the caption and the menu
// bar, 15 * (2 + 23 + 20) = 675 twips. The expected heights leave it out, so each comparison adds
// it.
constexpr float kN = kT * (2 * 1 + 23 + 20);

// The key pad as the user sees it: the index of the key at each place, -1 where there is none.
constexpr int kPad[4][5] = {
    {7, 8, 9, 11, 16},
    {4, 5, 6, 12, 17},
    {1, 2, 3, 13, -1},
    {0, 10, 15, 14, -1},
};

// One font size and the layout it must give, in twips. The tests compare these floats exactly,
// which works because each value is a whole number of sixteenths and so has no rounding error in a
// float.
struct Expected {
  int size;
  float keySide, displayWidth, displayHeight, stripWidth, stripHeight;
  std::array<float, 5> columns;
  std::array<float, 4> rows;
  float stripTop;
  // Hidden is four key sides, two margins of 120, four gaps and the display: 4 * 495 + 240 + 4 *
  // 105 + 480 = 3120 at size 16. Shown adds a fifth gap and the strip: 3120 + 105 + 285 = 3510.
  float hiddenHeight, shownHeight;  // without the bar term n
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const Expected& row, std::ostream* os) {
  *os << "Size" << row.size;
}

// Lengths scale from the 16-point design by size / 16, so a key side of 495 becomes 1485 at size
// 48. The gap between keys, 105 in the design, is also rounded to a whole number. Positions add up
// from there: at size 16 the first key row is at 120 + 480 + 105 = 705 and the strip at 2505 + 495
// + 105 = 3105.
constexpr Expected kSizes[] = {
    {16,
     495,
     2895,
     480,
     2895,
     285,
     {120, 720, 1320, 1920, 2520},
     {705, 1305, 1905, 2505},
     3105,
     3120,
     3510},
    {48,
     1485,
     8685,
     1440,
     8685,
     855,
     {120, 1920, 3720, 5520, 7320},
     {1875, 3675, 5475, 7275},
     9075,
     8880,
     10050},
    // 17: sizes keep their fractions; the gap 111.5625 becomes 112.
    {17,
     525.9375f,
     3075.9375f,
     510,
     3075.9375f,
     302.8125f,
     {120, 757.9375f, 1395.875f, 2033.8125f, 2671.75f},
     {742, 1379.9375f, 2017.875f, 2655.8125f},
     3293.75f,
     4 * 525.9375f + 240 + 4 * 112 + 510,
     4 * 525.9375f + 240 + 5 * 112 + 510 + 302.8125f},
};

// Carries the row for the TEST_P below. Its tests run under the suite name Sizes/Layout, so the
// plain TEST(Layout, ...) cases can share the name without mixing fixture classes in one suite.
class Layout : public testing::TestWithParam<Expected> {};

TEST_P(Layout, PlacesEveryControl) {
  const Expected& e = GetParam();
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  AendraStorlek(p, calc.form.design(), e.size);

  EXPECT_EQ(p.metric(kTxtZivra, Metric::Width), e.displayWidth);
  EXPECT_EQ(p.metric(kTxtZivra, Metric::Height), e.displayHeight);
  EXPECT_EQ(p.metric(kFraText, Metric::Width), e.displayWidth);
  EXPECT_EQ(p.metric(kFraText, Metric::Height), e.displayHeight);
  EXPECT_EQ(p.metric(kFraText, Metric::Left), 120);
  EXPECT_EQ(p.metric(kTxtResultat, Metric::Width), e.stripWidth);
  EXPECT_EQ(p.metric(kTxtResultat, Metric::Height), e.stripHeight);
  EXPECT_EQ(p.metric(kFraResultat, Metric::Height), e.stripHeight);
  EXPECT_EQ(p.metric(kFraResultat, Metric::Top), e.stripTop);
  EXPECT_EQ(p.fontSize(kTxtResultat), e.size);
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 5; ++column) {
      const int index = kPad[row][column];
      if (index < 0) continue;
      SCOPED_TRACE(index);
      EXPECT_EQ(p.metric(key(index), Metric::Width), e.keySide);
      EXPECT_EQ(p.metric(key(index), Metric::Height), e.keySide);
      EXPECT_EQ(p.metric(key(index), Metric::Left), e.columns[column]);
      EXPECT_EQ(p.metric(key(index), Metric::Top), e.rows[row]);
      EXPECT_EQ(p.fontSize(key(index)), e.size);
    }
  }
  // The 240 is the margin of 120 on the left and on the right.
  EXPECT_EQ(p.metric(kForm, Metric::Width), e.displayWidth + 240 + kWidthExtra);
  EXPECT_EQ(p.metric(kForm, Metric::Height), e.hiddenHeight + kN);
  // The height depends on this check mark, so the layout is run once more after setting it; the
  // first run measured the form with the strip hidden.
  p.setChecked(kMenPaagaaende, true);
  AendraStorlek(p, calc.form.design(), e.size);
  EXPECT_EQ(p.metric(kForm, Metric::Height), e.shownHeight + kN);
}

// The size makes the test's name, as in Size16, so two rows with the same size would clash.
INSTANTIATE_TEST_SUITE_P(Sizes, Layout, testing::ValuesIn(kSizes),
                         [](const auto& info) { return "Size" + std::to_string(info.param.size); });

// These are the base values every other size is scaled from; a changed design shifts all the
// expected numbers in this file.
TEST(Layout, DesignMetricsComeFromTheDesign) {
  Calculator calc;
  const DesignMetrics& d = calc.form.design();
  EXPECT_EQ(d.OrigKnappBredd, 495);
  EXPECT_EQ(d.OrigTextBredd, 2895);
  EXPECT_EQ(d.OrigTextHoejd, 480);
  EXPECT_EQ(d.OrigResultatBredd, 2895);
  EXPECT_EQ(d.OrigResultatHoejd, 285);
  EXPECT_EQ(d.Marginal, 120);
  EXPECT_EQ(d.OrigTeckenstorlek, 16);
  EXPECT_EQ(d.OrigBakgrund, kSysDesktop);
  EXPECT_EQ(d.OrigKnappBakgrund, kSysButtonFace);
}

// The gap is 105 * size / 16. Both sizes are needed: rounding halves up would still give 158 but
// turn 262.5 into 263, and cutting off the fraction would still give 262 but turn 157.5 into 157.
TEST(Layout, GapHalvesGoToEven) {
  // At 24 points the gap is 157.5 and at 40 points 262.5.
  for (auto [size, gap] : {std::pair{24, 158}, {40, 262}}) {
    Calculator calc;
    AendraStorlek(calc.platform, calc.form.design(), size);
    const float k7 = calc.platform.metric(key(7), Metric::Left);
    const float k8 = calc.platform.metric(key(8), Metric::Left);
    const float side = calc.platform.metric(key(7), Metric::Width);
    EXPECT_EQ(k8 - k7 - side, gap) << size;
  }
}

// A layout must start from the design and not from the current positions, or scaling and rounding
// would pile up with each run. Key 17 stands in the last column, so its left edge includes four
// key sides and four gaps.
TEST(Layout, TheSameInputsGiveTheSameLayout) {
  Calculator calc;
  AendraStorlek(calc.platform, calc.form.design(), 29);
  const float h = calc.platform.metric(kForm, Metric::Height);
  const float left = calc.platform.metric(key(17), Metric::Left);
  AendraStorlek(calc.platform, calc.form.design(), 29);
  EXPECT_EQ(calc.platform.metric(kForm, Metric::Height), h);
  EXPECT_EQ(calc.platform.metric(key(17), Metric::Left), left);
}

struct MenuRow {
  int size;
  const char* enabled;  // menTstrl(0) to (5)
};

// Items 0 to 3 choose 16, 24, 32 and 48, and the one matching the current size is disabled. Items
// 4 and 5 step up and down by one and are disabled at 48 and at 16. So 16 disables items 0 and 5,
// and 20 disables none.
TEST(FontSizeMenu, EnablesWhatCanBeChosen) {
  for (const MenuRow& row : {MenuRow{16, "011110"},
                             {48, "111001"},
                             {20, "111111"},
                             {24, "101111"},
                             {32, "110111"},
                             {47, "111111"}}) {
    Calculator calc;
    enableFontSizeMenu(calc.platform, static_cast<std::int16_t>(row.size));
    std::string got;
    for (int i = 0; i < 6; ++i) got += calc.platform.enabled(Control{kMenTstrl, i}) ? '1' : '0';
    EXPECT_EQ(got, row.enabled) << row.size;
  }
}

// The steps build on each other: 24, one up to 25, one down to 24, then 32, 48 and 16. The menu is
// opened before each click because which items are enabled depends on the size reached so far.
TEST(FontSizeMenu, ItemsSetTheSizeAndLayOut) {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  const std::pair<int, int> steps[] = {{1, 24}, {4, 25}, {5, 24}, {2, 32}, {3, 48}, {0, 16}};
  for (auto [item, size] : steps) {
    p.openMenu(kMenInstaellning);
    p.click(Control{kMenTstrl, item});
    EXPECT_EQ(calc.form.licenser().Teckenstorlek, size);
    EXPECT_EQ(p.fontSize(key(0)), size);
  }
}

TEST(FontSizeMenu, StepUpAt47ReachesTheTopAndIsThenDisabled) {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  p.openMenu(kMenInstaellning);
  p.click(Control{kMenTstrl, 3});
  p.openMenu(kMenInstaellning);
  p.click(Control{kMenTstrl, 5});
  EXPECT_EQ(calc.form.licenser().Teckenstorlek, 47);
  p.openMenu(kMenInstaellning);
  p.click(Control{kMenTstrl, 4});
  EXPECT_EQ(calc.form.licenser().Teckenstorlek, 48);
  EXPECT_EQ(p.metric(key(0), Metric::Width), 1485);
  p.openMenu(kMenInstaellning);
  p.click(Control{kMenTstrl, 4});  // disabled now: nothing happens
  EXPECT_EQ(calc.form.licenser().Teckenstorlek, 48);
}

// The 390 twips are the strip's 285 and one gap of 105. The text is set while the strip is hidden,
// to show that toggling leaves it alone.
TEST(Strip, ShowAndHideChangeTheHeightByStripAndGap) {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  const float hidden = p.metric(kForm, Metric::Height);
  const float width = p.metric(kForm, Metric::Width);
  const float left = p.metric(kForm, Metric::Left);
  p.setText(kTxtResultat, "kept");
  p.click(kMenPaagaaende);
  EXPECT_TRUE(p.checked(kMenPaagaaende));
  EXPECT_EQ(p.metric(kForm, Metric::Height), hidden + 390);
  EXPECT_EQ(p.metric(kForm, Metric::Width), width);
  EXPECT_EQ(p.metric(kForm, Metric::Left), left);
  EXPECT_EQ(p.metric(kFraResultat, Metric::Top), 3105);
  p.click(kMenPaagaaende);
  EXPECT_FALSE(p.checked(kMenPaagaaende));
  EXPECT_EQ(p.metric(kForm, Metric::Height), hidden);
  EXPECT_EQ(p.text(kTxtResultat), "kept");
}

// The click and the full layout must agree on the height. These sizes, apart from 48, have gaps
// that need rounding: at 17 the click has to add 112 + 302.8125, not 111.5625 + 302.8125.
TEST(Strip, ShownHeightMatchesTheLayoutAtEverySize) {
  for (int size : {17, 24, 33, 40, 48}) {
    Calculator calc;
    MemoryPlatform& p = calc.platform;
    AendraStorlek(p, calc.form.design(), size);
    p.click(kMenPaagaaende);
    const float toggled = p.metric(kForm, Metric::Height);
    AendraStorlek(p, calc.form.design(), size);
    EXPECT_EQ(p.metric(kForm, Metric::Height), toggled) << size;
  }
}

TEST(Strip, FontSizeChangeKeepsTheStripState) {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  p.click(kMenPaagaaende);
  p.click(Control{kMenTstrl, 3});
  EXPECT_TRUE(p.checked(kMenPaagaaende));
  EXPECT_EQ(p.metric(kForm, Metric::Height), 10050 + kN);
}

// The strip's text is kept up to date even while it is hidden, so it is already right when the
// strip is shown.
TEST(Strip, KeyHandlingWritesTheHiddenStrip) {
  Calculator calc;
  calc.keys("4 + 4");
  EXPECT_FALSE(calc.platform.checked(kMenPaagaaende));
  EXPECT_EQ(calc.strip(), "4+4");
}

}  // namespace
}  // namespace zivra::test
