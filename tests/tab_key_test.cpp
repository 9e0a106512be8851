// Tab and Shift+Tab as the form model takes them: which key-downs they are, and where the focus
// goes from each place in a tab order with keys disabled in it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Keyboard.h"
#include "platform/form/TabKey.h"

namespace zivra {
namespace {

// Two tables drive the parameterised tests. The first asks tabDirection and movesFocusOnly about
// single key-downs; the second asks nextTabStop for the next button, going through Order, which
// builds five records and a list of pointers to them. The last two tests switch the enabled flags
// themselves to reach the ends of the search: nothing to stop at, and only the starting button
// left.
struct KeyCase {
  const char* name;
  int keyCode;
  int shift;
  std::optional<TabDirection> direction;
  bool focusOnly;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of KeyCase;
// without it a failure would show the row as raw bytes.
void PrintTo(const KeyCase& row, std::ostream* os) {
  *os << row.name;
}

class TabKeys : public testing::TestWithParam<KeyCase> {};

TEST_P(TabKeys, AreTheWindowSystemsOwn) {
  const KeyCase& c = GetParam();
  EXPECT_EQ(tabDirection(c.keyCode, c.shift), c.direction);
  // Checked apart from the direction, as one does not follow from the other: Shift by itself has
  // no direction but still counts as focus only.
  EXPECT_EQ(movesFocusOnly(c.keyCode, c.shift), c.focusOnly);
}

// The row names become test names, so they must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(
    KeyDowns, TabKeys,
    testing::Values(KeyCase{"Tab", vk::kTab, 0, TabDirection::Forward, true},
                    KeyCase{"ShiftTab", vk::kTab, kShiftBit, TabDirection::Backward, true},
                    KeyCase{"CtrlTab", vk::kTab, kCtrlBit, std::nullopt, false},
                    KeyCase{"CtrlShiftTab", vk::kTab, kCtrlBit | kShiftBit, std::nullopt, false},
                    KeyCase{"AltTab", vk::kTab, kAltBit, std::nullopt, false},
                    KeyCase{"ShiftByItself", vk::kShift, kShiftBit, std::nullopt, true},
                    KeyCase{"CtrlByItself", vk::kControl, kCtrlBit, std::nullopt, false},
                    KeyCase{"AltByItself", vk::kMenu, kAltBit, std::nullopt, false},
                    KeyCase{"ShiftZeroIsEquals", vk::k0, kShiftBit, std::nullopt, false},
                    KeyCase{"Space", vk::kSpace, 0, std::nullopt, false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Five buttons in tab order, "b" and "d" disabled.
struct Order {
  // The pointers in order lead into this vector: adding records later, or copying an Order, would
  // leave them pointing at the wrong place.
  std::vector<Record> records;
  std::vector<Record*> order;
  Order() : records(5) {
    const char* names[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i) {
      records[i].name = names[i];
      records[i].kind = ControlKind::PushButton;
      records[i].tabIndex = i;
      records[i].enabled = i != 1 && i != 3;
    }
    for (Record& r : records) order.push_back(&r);
  }
  std::string next(int from, TabDirection direction) {
    // A negative index becomes a null start, which stands for no focused button.
    const Record* start = from >= 0 ? &records[static_cast<std::size_t>(from)] : nullptr;
    const Record* r = nextTabStop(order, start, direction);
    return r ? r->name : "none";
  }
};

struct StopCase {
  const char* name;
  int from;  // -1: the focus on no button of the order
  TabDirection direction;
  const char* next;
};

void PrintTo(const StopCase& row, std::ostream* os) {
  *os << row.name;
}

class TabStops : public testing::TestWithParam<StopCase> {};

TEST_P(TabStops, PassDisabledButtonsRoundTheEnd) {
  const StopCase& c = GetParam();
  Order o;
  EXPECT_EQ(o.next(c.from, c.direction), c.next);
}

constexpr TabDirection kForward = TabDirection::Forward;
constexpr TabDirection kBackward = TabDirection::Backward;

// From 0 forward, "b" is disabled, so the search stops at "c"; from 4 forward it runs off the end
// and starts again at "a".
INSTANTIATE_TEST_SUITE_P(
    FiveButtons, TabStops,
    testing::Values(StopCase{"ForwardPastADisabled", 0, kForward, "c"},
                    StopCase{"ForwardRoundTheEnd", 4, kForward, "a"},
                    StopCase{"BackwardPastADisabled", 2, kBackward, "a"},
                    StopCase{"BackwardRoundTheStart", 0, kBackward, "e"},
                    // A disabled button may hold the focus (its own click disabled it).
                    StopCase{"FromADisabledForward", 3, kForward, "e"},
                    StopCase{"FromADisabledBackward", 3, kBackward, "c"},
                    StopCase{"FromNoneForwardTakesTheFirst", -1, kForward, "a"},
                    StopCase{"FromNoneBackwardTakesTheLast", -1, kBackward, "e"}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

TEST(TabStops, NoneWhenNothingIsEnabled) {
  Order o;
  // The change reaches the search because order points at these same records.
  for (Record& r : o.records) r.enabled = false;
  EXPECT_EQ(o.next(0, kForward), "none");
  EXPECT_EQ(o.next(-1, kBackward), "none");
  // An empty order must give null as well, not only one whose buttons are all disabled.
  EXPECT_EQ(nextTabStop({}, nullptr, kForward), nullptr);
}

TEST(TabStops, TheOnlyEnabledButtonKeepsTheFocus) {
  Order o;
  for (Record& r : o.records) r.enabled = r.name == "c";
  // The search passes "d" and "e", goes round past "a" and "b" and ends at its own start, which is
  // returned instead of null.
  EXPECT_EQ(o.next(2, kForward), "c");
  EXPECT_EQ(o.next(2, kBackward), "c");
}

}  // namespace
}  // namespace zivra
