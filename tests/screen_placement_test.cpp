// Where the main window goes on one or two monitors: at start-up for a stored position, and
// after its size has changed. Monitors of 1024 x 768 pixels at 15 twips to the pixel.
#include "app/ScreenPlacement.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "Fixture.h"

namespace zivra {

// GoogleTest finds this overload through the namespace of its argument, so it sits in zivra and
// not in zivra::test. A failed comparison then prints "12195, 7305" instead of raw bytes, also
// when the position is held in a std::optional.
void PrintTo(const WindowPosition& at, std::ostream* os) {
  *os << at.left << ", " << at.top;
}

}  // namespace zivra

namespace zivra::test {
namespace {

constexpr float kW = 1024 * 15.0f;  // 15360
constexpr float kH = 768 * 15.0f;   // 11520
const ScreenArea kPrimary{.width = kW, .height = kH};
// Begins where the primary ends and runs from 15360 to 30720 twips, so a window 3165 wide can have
// its left edge at 30720 - 3165 = 27555 at most.
const ScreenArea kRight{.left = kW, .width = kW, .height = kH};
// Runs from -15360 to 0, which makes a negative left edge a real place when this monitor is in the
// list. With the primary alone the same edge is pulled back to 0.
const ScreenArea kLeftOfPrimary{.left = -kW, .width = kW, .height = kH};
const std::vector<ScreenArea> kOne{kPrimary};
const std::vector<ScreenArea> kSideBySide{kPrimary, kRight};

// The window at 16 points with the strip: 3165 x 4215 twips.
constexpr float kWidth = 3165;
// On one monitor a window of this size is whole up to left 15360 - 3165 = 12195 and top 11520 -
// 4215 = 7305. The rows below are built around these two numbers, so another size needs new
// expected values.
constexpr float kHeight = 4215;

struct StartRow {
  const char* name;
  std::vector<ScreenArea> monitors;
  std::int32_t left, top;
  float width, height;
  WindowPosition expected;
};

void PrintTo(const StartRow& row, std::ostream* os) {
  *os << row.name;
}

// A stored corner is kept if a single monitor holds the whole window there; otherwise the window
// is pulled onto the primary. From 14000 it would reach 17165, across the border at 15360, so left
// becomes 12195. A stored top of -1 lies on neither monitor, so even a good left of 20000 is given
// up. For a window 16000 wide the far limit would be 15360 - 16000 = -640, and 0 wins over it.
const StartRow kStarts[] = {
    {"OneMonitorInside", kOne, 3000, 3000, kWidth, kHeight, {3000, 3000}},
    {"OneMonitorAtTheFarCorner", kOne, 12195, 7305, kWidth, kHeight, {12195, 7305}},
    {"OneMonitorOneTwipBeyond", kOne, 12196, 7306, kWidth, kHeight, {12195, 7305}},
    {"OneMonitorNegative", kOne, -10, -300, kWidth, kHeight, {0, 0}},
    {"NothingStored", kOne, -1, -1, kWidth, kHeight, {0, 0}},
    {"OneMonitorFarBeyond", kOne, 30000, 30000, kWidth, kHeight, {12195, 7305}},
    {"OnTheSecondMonitor", kSideBySide, 20000, 3000, kWidth, kHeight, {20000, 3000}},
    {"AtTheSecondMonitorsFarCorner", kSideBySide, 27555, 7305, kWidth, kHeight, {27555, 7305}},
    {"AcrossBothMonitorsPulledBackOntoThePrimary",
     kSideBySide,
     14000,
     3000,
     kWidth,
     kHeight,
     {12195, 3000}},
    {"BeyondTheSecondMonitorPulledBackOntoThePrimary",
     kSideBySide,
     30000,
     3000,
     kWidth,
     kHeight,
     {12195, 3000}},
    {"SecondMonitorWithoutAStoredTop", kSideBySide, 20000, -1, kWidth, kHeight, {12195, 0}},
    {"BelowTheSecondMonitorPulledBack", kSideBySide, 20000, 9000, kWidth, kHeight, {12195, 7305}},
    {"OnAMonitorLeftOfThePrimary",
     {kPrimary, kLeftOfPrimary},
     -10000,
     3000,
     kWidth,
     kHeight,
     {-10000, 3000}},
    {"TallerThanTheScreenStartsAtTheTop", kOne, 3000, 3000, kWidth, 12000, {3000, 0}},
    {"WiderThanTheScreenStartsAtTheLeft", kOne, 0, 0, 16000, kHeight, {0, 0}},
    {"LargerThanTheScreenNegativeStartsAtTheCorner", kOne, -50, -50, 16000, 12000, {0, 0}},
};

class StartPlacement : public testing::TestWithParam<StartRow> {};

TEST_P(StartPlacement, KeepsAPlaceOnAMonitorAndPullsBackAnyOther) {
  const StartRow& row = GetParam();
  // The primary's size is passed apart from the monitor list. Pulled-back results are measured
  // against it, not against the 30720 twips that two monitors cover together.
  EXPECT_EQ(startPosition(row.left, row.top, row.width, row.height, kW, kH, row.monitors),
            row.expected);
}

// The row names become part of the test names, so GoogleTest needs them unique within the table
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Monitors, StartPlacement, testing::ValuesIn(kStarts),
                         [](const auto& info) { return std::string(info.param.name); });

// One call of keptOnMonitor, with the window size before and after the change. An empty expected
// value means that no move is asked for, which is a different answer from getting the present
// corner back.
struct GrowRow {
  const char* name;
  std::vector<ScreenArea> monitors;
  WindowPosition at;
  float oldWidth, oldHeight, width, height;
  std::optional<WindowPosition> expected;
};

void PrintTo(const GrowRow& row, std::ostream* os) {
  *os << row.name;
}

// From 16 to 24 points with the strip: 3165 x 4215 to 4755 x 6300 twips.
const GrowRow kGrowths[] = {
    {"StillFitsStays", kOne, {3000, 3000}, kWidth, kHeight, 4755, 6300, std::nullopt},
    {"GrewToTheFarCornerExactlyStays",
     kOne,
     {10605, 5220},
     kWidth,
     kHeight,
     4755,
     6300,
     std::nullopt},
    {"GrewPastTheRightEdgeMovesJustEnough",
     kOne,
     {12000, 3000},
     kWidth,
     kHeight,
     4755,
     6300,
     WindowPosition{10605, 3000}},
    {"GrewPastTheCornerMovesJustEnough",
     kOne,
     {12195, 7305},
     kWidth,
     kHeight,
     4755,
     6300,
     WindowPosition{10605, 5220}},
    {"GrewLargerThanTheMonitorGoesToItsTopLeft",
     kOne,
     {3000, 3000},
     kWidth,
     kHeight,
     16000,
     12000,
     WindowPosition{0, 0}},
    {"OnTheSecondMonitorStaysOnIt",
     kSideBySide,
     {27555, 7305},
     kWidth,
     kHeight,
     4755,
     6300,
     WindowPosition{25965, 5220}},
    {"LargerThanTheSecondMonitorGoesToItsLeft",
     kSideBySide,
     {20000, 0},
     kWidth,
     kHeight,
     16000,
     6300,
     WindowPosition{15360, 0}},
    {"PartlyOffBeforeStays", kOne, {14000, 3000}, kWidth, kHeight, 4755, 6300, std::nullopt},
    {"AcrossBothMonitorsBeforeStays",
     kSideBySide,
     {14000, 3000},
     kWidth,
     kHeight,
     4755,
     6300,
     std::nullopt},
    {"ShrankStays", kOne, {10605, 5220}, 4755, 6300, kWidth, kHeight, std::nullopt},
};

class GrowthPlacement : public testing::TestWithParam<GrowRow> {};

TEST_P(GrowthPlacement, MovesOnlyAWindowThatNoLongerFits) {
  const GrowRow& row = GetParam();
  // The old size decides whether the window may be moved: at 14000 it already reached 17165, off
  // its monitor, so it is left alone. The new size decides how far: from 12000 it would end at
  // 16755, and 15360 - 4755 = 10605 is the nearest left that fits. A window larger than its
  // monitor goes to that monitor's own edge, 15360 on the second.
  EXPECT_EQ(keptOnMonitor(row.at, row.oldWidth, row.oldHeight, row.width, row.height, row.monitors),
            row.expected);
}

INSTANTIATE_TEST_SUITE_P(Monitors, GrowthPlacement, testing::ValuesIn(kGrowths),
                         [](const auto& info) { return std::string(info.param.name); });

// The main window itself, over the in-memory window system with two monitors side by side.
struct TwoMonitors {
  // Has to be declared before form, which is built on it; members are constructed in this order
  // and destroyed in reverse.
  MemoryPlatform platform{
      MemoryPlatform::Screen{.width = kW, .height = kH, .monitors = {kPrimary, kRight}}};
  frmZivra form{platform};
  explicit TwoMonitors(const char* left, const char* top, const char* size = "16") {
    auto& store = platform.settings();
    store[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "KLeft")] = left;
    store[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "KTop")] = top;
    store[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "TStrl")] = size;
    store[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "VPBer")] = "True";
    // Loading comes last because the form reads the settings while it loads. A value stored after
    // this would not affect where the window opens.
    platform.load(frmZivra::definition(), form);
  }
  WindowPosition position() const {
    return {platform.metric(kForm, Metric::Left), platform.metric(kForm, Metric::Top)};
  }
};

TEST(MonitorPlacement, AWindowLeftOnTheSecondMonitorOpensAndIsSavedThere) {
  TwoMonitors s("20000", "3000");
  EXPECT_EQ(s.position(), (WindowPosition{20000, 3000}));
  // This menu entry closes the window, which writes the settings. The left edge is saved as
  // counted from the primary, 20000, and not as 4640 from the second monitor's own edge.
  s.platform.click(kMenStaeng);
  EXPECT_EQ(
      s.platform.settings().at(MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "KLeft")),
      "20000");
}

TEST(MonitorPlacement, ALargerFontSizeAtTheSecondMonitorsCornerMovesJustEnough) {
  TwoMonitors s("27555", "7305");
  ASSERT_EQ(s.position(), (WindowPosition{27555, 7305}));
  s.platform.click(Control{kMenTstrl, 1});  // 24 points
  const float w = s.platform.metric(kForm, Metric::Width);
  const float h = s.platform.metric(kForm, Metric::Height);
  // 2 * kW is the right edge of the second monitor. The size is measured from the window, so the
  // check holds whatever the layout makes of 24 points.
  EXPECT_EQ(s.position(), (WindowPosition{2 * kW - w, kH - h}));
}

TEST(MonitorPlacement, ALargerFontSizeThatStillFitsLeavesTheWindowWhereItIs) {
  TwoMonitors s("20000", "1500");
  s.platform.click(Control{kMenTstrl, 1});
  EXPECT_EQ(s.position(), (WindowPosition{20000, 1500}));
  s.platform.click(Control{kMenTstrl, 0});  // back to 16 points: smaller, it stays too
  EXPECT_EQ(s.position(), (WindowPosition{20000, 1500}));
}

TEST(MonitorPlacement, TheLargestSizeOnASmallScreenKeepsTheCaptionOnIt) {
  // 48 points with the strip is 10050 + 675 twips high, more than the 9000-twip screen.
  MemoryPlatform p(MemoryPlatform::Screen{.width = kW, .height = 9000});
  p.settings()[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "TStrl")] = "32";
  p.settings()[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "VPBer")] = "True";
  p.settings()[MemoryPlatform::settingKey("VELMO Zivra", "Licenser", "KTop")] = "1500";
  frmZivra form(p);
  p.load(frmZivra::definition(), form);
  // Without this check a top of 0 further down could just be the place where the window opened.
  ASSERT_EQ(p.metric(kForm, Metric::Top), 1500);
  // With a height of 10725 no top can fit: 9000 - 10725 = -1725 would put the caption above the
  // screen, so the top stops at 0.
  p.click(Control{kMenTstrl, 3});  // 48 points
  EXPECT_EQ(p.metric(kForm, Metric::Top), 0);
  p.click(kMenStaeng);
  // Started again at that size, the window still opens with its top on the screen.
  frmZivra again(p);
  p.load(frmZivra::definition(), again);
  // Shows that the large size was restored; a top of 0 would mean little for a window that fits.
  EXPECT_GT(p.metric(kForm, Metric::Height), 9000);
  EXPECT_EQ(p.metric(kForm, Metric::Top), 0);
}

}  // namespace
}  // namespace zivra::test
