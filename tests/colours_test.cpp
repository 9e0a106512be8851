// The colour commands: the dialog's start colour, the groups they set, the reset and failures.
#include <gtest/gtest.h>

#include "ColourValues.h"
#include "Fixture.h"
#include "app/appearance/Colours.h"
#include "platform/common/ColourCheck.h"

namespace zivra::test {
namespace {

constexpr Colour kTeal = rgb(0, 128, 128);

// The fixture binds p to calc.platform, so calc must stay declared above it: members are
// initialised in declaration order.
struct Colours : testing::Test {
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  std::vector<std::pair<Colour, ColourDialogFlags>> dialogCalls;

  // Installs a dialog that records its start colour and flags, then answers with the given colour.
  // With nullopt it hands the start colour back, which is how a cancelled dialog looks to the
  // command. The lambda copies colour because it runs after this call has returned.
  void userPicks(std::optional<Colour> colour) {
    p.colourDialog = [this, colour](Colour start, ColourDialogFlags flags) {
      dialogCalls.emplace_back(start, flags);
      return colour.value_or(start);
    };
  }
  std::vector<Colour> keyColours() const {
    std::vector<Colour> c;
    for (int i = 0; i < kKeyCount; ++i) c.push_back(p.backColor(key(i)));
    return c;
  }
};

TEST_F(Colours, WindowColourAlsoColoursTheDisplayFrameOnly) {
  userPicks(kTeal);
  p.click(Control{kMenBakgrund, 0});
  ASSERT_EQ(dialogCalls.size(), 1u);
  // The start colour is the system reference the form had before the click, not an RGB value
  // worked out from it.
  EXPECT_EQ(dialogCalls[0].first, kSysDesktop);
  EXPECT_TRUE(hasFlag(dialogCalls[0].second, ColourDialogFlags::StartColour));
  EXPECT_TRUE(hasFlag(dialogCalls[0].second, ColourDialogFlags::FullOpen));
  EXPECT_EQ(p.backColor(kForm), kTeal);
  EXPECT_EQ(p.backColor(kFraText), kTeal);
  EXPECT_EQ(p.backColor(kFraResultat), kSysDesktop);
  EXPECT_EQ(p.backColor(kTxtResultat), kSysMenu);
}

TEST_F(Colours, DigitKeysStopBeforeTheComma) {
  userPicks(kTeal);
  p.click(Control{kMenBakgrund, 1});
  for (int i = 0; i < kKeyCount; ++i)
    EXPECT_EQ(p.backColor(key(i)), i <= 9 ? kTeal : kSysButtonFace) << i;
  // The operator group starts from its own first key's colour.
  userPicks(rgb(1, 2, 3));
  // Keys 0 to 9 are teal by now, so a start colour of kSysButtonFace shows that the command read a
  // key from 10 up and not key 0.
  p.click(Control{kMenBakgrund, 2});
  EXPECT_EQ(dialogCalls.back().first, kSysButtonFace);
  for (int i = 0; i < kKeyCount; ++i)
    EXPECT_EQ(p.backColor(key(i)), i <= 9 ? kTeal : rgb(1, 2, 3)) << i;
}

TEST_F(Colours, CancelChangesNothing) {
  userPicks(kTeal);
  p.click(Control{kMenBakgrund, 1});
  userPicks(std::nullopt);
  // Taken with keys 0 to 9 teal and the rest at kSysButtonFace, so a command that started from the
  // wrong group's colour would show up as a changed key.
  const std::vector<Colour> before = keyColours();
  for (int i = 0; i < 3; ++i) p.click(Control{kMenBakgrund, i});
  EXPECT_EQ(keyColours(), before);
  EXPECT_EQ(p.backColor(kForm), kSysDesktop);  // a system colour comes back unchanged
  EXPECT_EQ(dialogCalls.back().first, kSysButtonFace);
  EXPECT_TRUE(p.messages().empty());
}

TEST_F(Colours, OriginalResetsAllToTheDesign) {
  userPicks(kTeal);
  for (int i = 0; i < 3; ++i) p.click(Control{kMenBakgrund, i});
  p.click(Control{kMenBakgrund, 3});
  EXPECT_EQ(p.backColor(kForm), kSysDesktop);
  EXPECT_EQ(p.backColor(kFraText), kSysDesktop);
  for (Colour c : keyColours()) EXPECT_EQ(c, kSysButtonFace);
  EXPECT_EQ(dialogCalls.size(), 3u);  // the reset opens no dialog
}

TEST_F(Colours, DialogFailureShowsTheMessage) {
  // The lambda needs its stated return type: it only throws, so void would be deduced. Error 7
  // stands for a failure other than kCancelErrorNumber, which ends silently in the next test.
  p.colourDialog = [](Colour, ColourDialogFlags) -> Colour { throw PlatformError(7, "no dialog"); };
  p.click(Control{kMenBakgrund, 1});
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0].text, "Ett fel uppstod!");
  EXPECT_EQ(p.messages()[0].title, "Färginställning");
  EXPECT_EQ(p.messages()[0].style, MessageStyle::Information);
  EXPECT_EQ(p.backColor(key(0)), kSysButtonFace);
}

TEST_F(Colours, CancelErrorEndsWithoutMessage) {
  p.colourDialog = [](Colour, ColourDialogFlags) -> Colour {
    throw PlatformError(kCancelErrorNumber, "cancel");
  };
  p.click(Control{kMenBakgrund, 0});
  EXPECT_TRUE(p.messages().empty());
}

// The window system takes RGB values and references to colours of its table, and refuses
// every other value as an invalid property value, leaving the control's colour as it was.
class ColourValueTest : public testing::TestWithParam<ColourValue> {};

TEST_P(ColourValueTest, IsTakenOrRefusedByTheBackend) {
  const ColourValue& row = GetParam();
  Calculator calc;
  MemoryPlatform& p = calc.platform;
  // This colour is not in kColourValues, so an accepted row cannot pass just because the old
  // colour stayed.
  const Colour before = rgb(1, 2, 3);
  for (Control c : {kForm, key(0), kTxtZivra}) {
    p.setBackColor(c, before);
    if (row.accepted) {
      p.setBackColor(c, row.value);
      EXPECT_EQ(p.backColor(c), row.value);
    } else {
      try {
        p.setBackColor(c, row.value);
        // Without this line a refused value that raised no exception could go unreported here. The
        // failure is not fatal, so the colour is still compared below.
        ADD_FAILURE() << row.value << " was taken as a colour";
      } catch (const PlatformError& e) {
        EXPECT_EQ(e.number(), kInvalidPropertyValue);
      }
      EXPECT_EQ(p.backColor(c), before);
    }
  }
}

// Row names become part of the test names, so GoogleTest needs them unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Values, ColourValueTest, testing::ValuesIn(kColourValues),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zivra::test
