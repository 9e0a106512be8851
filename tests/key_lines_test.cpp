// One key line means the same to the test fixture as to the replay tool, which reads the
// golden sessions: the same display, strip, enabled keys, focus and beeps.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "Fixture.h"
#include "tools/replay/Replay.h"

namespace zivra::test {
namespace {

struct Line {
  const char* name;
  const char* keys;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const Line& row, std::ostream* os) {
  *os << row.name;
}

// Clicks, key-downs with and without Shift, Enter on the focused key, refused keys, and Esc
// with keys after it.
constexpr Line kLines[] = {
    {"Clicks", "1 2 + 3 ="},
    {"Blanks", "  2 +   3 * 4 =  "},
    {"TypedWithShift", "k49 k50 k187 k51 k48+1"},
    {"EnterOnTheFocusedKey", "k49 k50 k107 k51 k13"},
    {"RefusedDigitsBeep", "1 2 3 4 5 6 7 8 9 0 1 1"},
    {"CommaAndBackspace", "9 , 5 <"},
    {"KeysAfterEscAreNotRead", "k53 k27 7 7"},
    {"ModifiedKeysAreNoKeys", "k53+1 k53+2 k48+6"},
};

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) out.push_back(f);
  return out;
}

class KeyLines : public testing::TestWithParam<Line> {};

TEST_P(KeyLines, FixtureAndReplayToolAgree) {
  std::istringstream in(std::string(GetParam().keys) + "\n");
  std::ostringstream out, err;
  ASSERT_EQ(runReplay({}, in, out, err), 0) << err.str();
  const std::vector<std::string> replayed = fields(out.str().substr(0, out.str().size() - 1));
  ASSERT_EQ(replayed.size(), 7u) << out.str();

  Calculator calc;
  calc.keys(GetParam().keys);
  EXPECT_EQ(calc.display(), replayed[0]);
  EXPECT_EQ(calc.strip(), replayed[1]);
  EXPECT_EQ(calc.enabledKeys(), replayed[3]);
  EXPECT_EQ(std::to_string(calc.focusedKey()), replayed[4]);
  EXPECT_EQ(std::to_string(calc.platform.beeps()), replayed[5]);
  EXPECT_EQ(calc.platform.isLoaded(kFrmZivra) ? "open" : "closed", replayed[6]);
}

INSTANTIATE_TEST_SUITE_P(Lines, KeyLines, testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyLines, ATokenThatIsNoKeyStopsTheTest) {
  Calculator calc;
  // Several digits in one token are no key, as for the replay tool.
  EXPECT_THROW(calc.keys("12 + 3"), std::invalid_argument);
  EXPECT_THROW(calc.keys("k"), std::invalid_argument);
}

}  // namespace
}  // namespace zivra::test
