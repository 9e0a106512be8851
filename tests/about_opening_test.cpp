// Opening the About box from the main window: the window steps off the screen while the box is
// shown, and comes back to exactly where it was.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace zivra::test {
namespace {

struct Opening : testing::Test {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  float leftWhileShown = 0, topWhileShown = 0;

  // Both positions are read inside the hook, the one moment the window is off the screen; by the
  // time the click returns, the box is closed and the window back in place.
  void open() {
    p.whileModal = [this](const FormDef&) {
      leftWhileShown = p.metric(kForm, Metric::Left);
      topWhileShown = p.metric(kForm, Metric::Top);
    };
    p.click(kMenOmMiniraeknare);
  }
};

TEST_F(Opening, PutsTheWindowBackExactly) {
  // Left and top differ, so a handler that swapped the two when restoring them would be caught.
  p.setMetric(kForm, Metric::Left, 1500);
  p.setMetric(kForm, Metric::Top, 900);
  open();
  ASSERT_EQ(p.modalForms, std::vector<std::string>{"frmOm"});
  EXPECT_EQ(leftWhileShown, -p.metric(kForm, Metric::Width));
  EXPECT_EQ(topWhileShown, -p.metric(kForm, Metric::Height));
  EXPECT_EQ(p.metric(kForm, Metric::Left), 1500);
  EXPECT_EQ(p.metric(kForm, Metric::Top), 900);
  EXPECT_FALSE(p.isLoaded("frmOm"));
}

TEST_F(Opening, RoundsAFractionalPositionToWholeTwips) {
  // Halves go to the even neighbour: 1500.5 gives 1500 but 1501.5 gives 1502. Plain rounding up
  // would pass the second pair and fail the first.
  for (auto [set, back] : {std::pair{1500.5f, 1500.0f}, {1501.5f, 1502.0f}, {-7.25f, -7.0f}}) {
    p.setMetric(kForm, Metric::Left, set);
    p.setMetric(kForm, Metric::Top, set);
    open();
    EXPECT_EQ(p.metric(kForm, Metric::Left), back) << set;
    EXPECT_EQ(p.metric(kForm, Metric::Top), back) << set;
  }
}

TEST_F(Opening, LeavesTheCalculatorAsItWas) {
  // The sum is left unfinished, so the later "=" gives 15 only if 12 and the pending plus
  // survived, not just the shown texts.
  calc.keys("1 2 + 3");
  open();
  EXPECT_EQ(calc.display(), "3");
  EXPECT_EQ(calc.strip(), "12+3");
  calc.keys("=");
  EXPECT_EQ(calc.display(), "15");
}

TEST_F(Opening, TheMainWindowTakesNoClicksWhileTheBoxIsOpen) {
  p.whileModal = [this](const FormDef&) { p.click(key(7)); };
  p.click(kMenOmMiniraeknare);
  EXPECT_EQ(calc.display(), "");
}

}  // namespace
}  // namespace zivra::test
