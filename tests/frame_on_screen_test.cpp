// A window's frame kept on its monitor where the window system's frame is longer than the
// layout counts, along one axis of a 1024-pixel monitor: the first one, from 0, and a second
// one to its right, from 1024 to 2048.
#include "platform/common/FrameOnScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
  const char* name;
  int start, end, frame;
  int expected;
  int first = 0;  // where the monitor starts
};

class FrameOnScreenTest : public ::testing::TestWithParam<Case> {};

TEST_P(FrameOnScreenTest, StartsWhereTheWholeFrameIsSeen) {
  const Case& c = GetParam();
  EXPECT_EQ(zivra::frameStartOnScreen(c.start, c.end, c.frame, c.first, c.first + 1024),
            c.expected);
}

// Laid out 210 pixels wide (one-pixel borders); the real frame is 6 pixels longer.
INSTANTIATE_TEST_SUITE_P(
    Edges, FrameOnScreenTest,
    ::testing::Values(Case{"AtTheFarEdgeTouchesIt", 814, 1024, 216, 808},
                      Case{"FewerPixelsFromTheEdgeThanTheFrameAddsTouchesIt", 812, 1022, 216, 808},
                      Case{"FarEnoughFromTheEdgeStays", 808, 1018, 216, 808},
                      Case{"InTheMiddleStays", 400, 610, 216, 400},
                      Case{"AtTheNearEdgeStays", 0, 210, 216, 0},
                      Case{"OnePixelBeyondTheFarEdgeStays", 815, 1025, 216, 815},
                      Case{"PartlyBeforeTheNearEdgeStays", -5, 205, 216, -5},
                      Case{"FrameShorterThanTheLayoutStays", 814, 1024, 200, 814},
                      Case{"FrameLongerThanTheScreenStartsAtTheNearEdge", 0, 1024, 1030, 0},
                      Case{"AtTheSecondMonitorsFarEdgeTouchesIt", 1838, 2048, 216, 1832, 1024},
                      Case{"AtTheSecondMonitorsNearEdgeStays", 1024, 1234, 216, 1024, 1024},
                      Case{"AcrossBothMonitorsStays", 1000, 1210, 216, 1000, 1024},
                      Case{"LongerThanTheSecondMonitorStartsAtItsNearEdge", 1024, 2048, 1030, 1024,
                           1024}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
