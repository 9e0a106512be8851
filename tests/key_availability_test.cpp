// Which keys may follow: the enabled state of every key after a sequence.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "Fixture.h"
#include "app/KeyAvailability.h"

namespace zivra::test {
namespace {

// Whether the keys of each role are enabled; the four operator keys always go together.
struct Enabled {
  bool digits, comma, operators, equals, clear, backspace;
};

struct Row {
  const char* name;
  const char* keys;
  Enabled enabled;  // digits, ",", operators, "=", "C", "<"
};

// The enabled state of every key, "1" or "0" in index order, as the key table gives the roles.
std::string expectedKeys(const Enabled& e) {
  std::string s;
  for (const KeyDef& k : kKeys) {
    bool on = false;
    switch (k.role) {
      case KeyRole::Digit: on = e.digits; break;
      case KeyRole::Comma: on = e.comma; break;
      case KeyRole::Operator: on = e.operators; break;
      case KeyRole::Equals: on = e.equals; break;
      case KeyRole::Clear: on = e.clear; break;
      case KeyRole::Backspace: on = e.backspace; break;
    }
    s += on ? '1' : '0';
  }
  return s;
}

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

constexpr Row kRows[] = {
    {"StartUp", "", {1, 0, 0, 0, 1, 0}},
    {"Digit", "3", {1, 1, 1, 1, 1, 1}},
    {"DigitAndComma", "3 ,", {1, 0, 1, 1, 1, 1}},
    {"Operator", "3 +", {1, 0, 0, 0, 1, 0}},
    {"Result", "3 + 4 =", {1, 1, 1, 0, 1, 0}},
    {"ResultWithComma", "1 / 4 =", {1, 1, 1, 0, 1, 0}},
    {"ErrorOnEquals", "1 / 0 =", {1, 1, 1, 0, 1, 0}},
    {"ErrorOnOperator", "1 / 0 +", {1, 0, 0, 0, 1, 0}},
    {"BackspaceLeavesDigit", "1 2 <", {1, 1, 0, 1, 1, 1}},
    {"BackspaceToEmpty", "1 <", {1, 0, 0, 0, 1, 0}},
    {"BackspaceToTrailingComma", "1 , 5 <", {1, 0, 0, 1, 1, 1}},
    {"DigitAfterBackspace", "1 2 < 3", {1, 1, 1, 1, 1, 1}},
    {"Clear", "1 2 + 3 C", {1, 0, 0, 0, 1, 0}},
    {"CommaAfterResult", "8 = ,", {1, 0, 1, 1, 1, 0}},
    {"RefusedDigitStillRuns", "1 2 3 4 5 6 7 8 9 0 1", {1, 1, 1, 1, 1, 1}},
    {"BackspaceOverRefusedComma", "1 2 3 4 5 6 7 8 9 , <", {1, 1, 0, 1, 1, 1}},
};

// Only TEST_P uses this class. The plain TESTs share its name but run as a suite of their own,
// since the table's tests carry the prefix "Sequences/".
class KeyAvailability : public testing::TestWithParam<Row> {};

TEST_P(KeyAvailability, EnablesWhatMayFollow) {
  Calculator calc;
  calc.keys(GetParam().keys);
  EXPECT_EQ(calc.enabledKeys(), expectedKeys(GetParam().enabled));
}

// The row's name becomes part of the test's name, so it must be unique in the table and made of
// letters and digits only.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyAvailability, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyAvailability, DisabledKeysDoNothing) {
  Calculator calc;
  calc.keys("1 + + + =");  // the second "+" and "=" are disabled
  EXPECT_EQ(calc.strip(), "1+");
  // No click stands in front of this call, so the handler itself has to leave the strip and the
  // display unchanged.
  calc.form.comSiffra_Click(kKeyEquals);  // the keyboard path reaches the handler directly
  EXPECT_EQ(calc.strip(), "1+");
  EXPECT_EQ(calc.display(), "");
}

TEST(KeyAvailability, IndexOutsideTheKeysOnlySetsBackspace) {
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  // Alternating flags reveal a change in either direction. Backspace, key 17, starts disabled, so
  // finding it enabled later proves that the call set it.
  for (int i = 0; i < kKeyCount; ++i) platform.setEnabled(key(i), i % 2 == 0);
  CalculatorState state;
  state.Inmatning = "1";
  AktiveraKnappar(platform, state, 99);
  for (int i = 0; i < kKeyBackspace; ++i) EXPECT_EQ(platform.enabled(key(i)), i % 2 == 0) << i;
  EXPECT_TRUE(platform.enabled(key(kKeyBackspace)));
}

// C is enabled in each table row, so a call that enabled it needlessly would go unnoticed there.
// Disabling it first makes such a call visible for each index.
TEST(KeyAvailability, ClearIsNeverTouched) {
  MemoryPlatform platform;
  frmZivra form(platform);
  platform.load(frmZivra::definition(), form);
  platform.setEnabled(key(kKeyClear), false);
  CalculatorState state;
  for (int i = 0; i < kKeyCount; ++i) {
    AktiveraKnappar(platform, state, i);
    EXPECT_FALSE(platform.enabled(key(kKeyClear))) << i;
  }
}

}  // namespace
}  // namespace zivra::test
