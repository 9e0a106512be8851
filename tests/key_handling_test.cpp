// Whole key sequences: what the display and the strip show, the arithmetic they reach, and the
// error colour. One table for every sequence: a row about the arithmetic alone leaves the
// strip out.
#include <gtest/gtest.h>

#include <ostream>

#include "Fixture.h"

namespace zivra::test {
namespace {

// Plays sequences of key captions on a calculator and compares the texts it then shows with fixed
// ones. The rows of one table run through a single parameterised test that builds a fresh
// calculator for each, so no row depends on another. The separate tests after it check what those
// texts leave out: the display's colour, the beeps, the state's fields and a changed caption.
// Repeated calls to keys() on one calculator continue from where the last stopped, so their order
// matters.
struct Row {
  // Becomes part of the GoogleTest name, so it must be unique in the table and hold just letters,
  // digits or underscores.
  const char* name;
  const char* keys;
  // The exact text after the last key, with a decimal comma: "1 / 4 =" must give "0,25".
  const char* display;
  const char* strip;  // nullptr: the row is about the display alone
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const Row& row, std::ostream* os) {
  *os << row.name;
}

// Keys as the replay tool reads them: one caption per key, separated by blanks.
constexpr Row kRows[] = {
    {"OneDigit", "1", "1", "1"},
    {"TwoDigits", "1 2", "12", "12"},
    {"OperatorClearsDisplay", "1 2 +", "", "12+"},
    {"EntryAfterOperator", "1 2 + 3", "3", "12+3"},
    {"Equals", "1 2 + 3 =", "15", "12+3=15"},
    {"ChainAppliesPendingOperator", "2 + 3 *", "", "5*"},
    {"LeftToRightNoPrecedence", "2 + 3 * 4 =", "20", "5*4=20"},
    {"EqualsWithoutOperator", "5 =", "5", "5=5"},
    {"TenDigitsAccepted", "1 2 3 4 5 6 7 8 9 0", "1234567890", "1234567890"},
    {"EleventhDigitRefused", "1 2 3 4 5 6 7 8 9 0 1", "1234567890", "1234567890"},
    {"CommaAsTenthCharacter", "1 2 3 4 5 6 7 8 ,", "12345678,", "12345678,"},
    {"CommaRefusedAfterNine", "1 2 3 4 5 6 7 8 9 ,", "123456789", "123456789"},
    {"DivisionByZero", "5 / 0 =", "Error", "Felaktig beräkning"},
    {"DigitAfterError", "5 / 0 = 7", "7", "7"},
    {"ErrorOnOperator", "5 / 0 +", "Error", "Felaktig beräkning"},
    {"CommaAfterResult", "8 = ,", "8,", "8,"},
    {"DigitAfterResultAndComma", "8 = , 5", "5", "5"},
    {"OperatorAfterResultAndComma", "8 = , +", "", "8+"},
    {"CommaEqualsAfterError", "5 / 0 = , =", "0", ",=0"},
    {"ClearAfterTyping", "1 2 + 3 C", "", ""},
    {"BackspaceEditsEntry", "1 2 3 <", "12", "12"},
    {"BackspaceAfterOperator", "1 2 + 3 4 <", "3", "12+3"},
    {"BackspaceToEmpty", "1 <", "", ""},
    {"Subtraction", "3 - 5 =", "-2", "3-5=-2"},
    {"NegativeResultReadsBack", "3 - 5 = - 1 =", "-3", "-2-1=-3"},
    {"ContinueFromResult", "2 + 3 = * 4 =", "20", "5*4=20"},
    // The arithmetic: one single-precision operation on what each entry reads as.
    {"PointOnePlusPointTwo", "0 , 1 + 0 , 2 =", "0,3", nullptr},
    {"OneThird", "1 / 3 =", "0,3333333", nullptr},
    {"TwoThirds", "2 / 3 =", "0,6666667", nullptr},
    {"ChainKeepsUnroundedThird", "1 / 3 * 3 =", "1", nullptr},
    {"ContinuesFromShownText", "1 / 3 = * 3 =", "0,9999999", nullptr},
    {"ZeroByZero", "0 / 0 =", "Error", nullptr},
    {"TenNinesSquared", "9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 =", "1E+20", nullptr},
    {"TenNinesCubed",
     "9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 = * 9 9 9 9 9 9 9 9 9 9 =", "1E+30", nullptr},
    {"Overflow",
     "9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 = * 9 9 9 9 9 9 9 9 9 9 = * 9 9 9 9 9 9 9 9 9 9 =",
     "Error", nullptr},
    {"OverflowOnOperator",
     "9 9 9 9 9 9 9 9 9 9 * 9 9 9 9 9 9 9 9 9 9 = * 9 9 9 9 9 9 9 9 9 9 = * 9 9 9 9 9 9 9 9 9 9 *",
     "Error", nullptr},
    {"NearestFloat", "1 6 7 7 7 2 1 7 =", "1,677722E+07", nullptr},
    {"Tiny", "0 , 0 0 0 0 0 0 0 1 * 0 , 0 0 0 0 0 0 0 1 =", "1E-16", nullptr},
    {"Tinier", "0 , 0 0 0 0 0 0 0 1 * 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 =", "1E-24",
     nullptr},
    {"Subnormal",
     "0 , 0 0 0 0 0 0 0 1 * 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 = "
     "* 0 , 0 0 0 0 0 0 0 1 =",
     "9,999946E-41", nullptr},
    {"UnderflowIsNoError",
     "0 , 0 0 0 0 0 0 0 1 * 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 = "
     "* 0 , 0 0 0 0 0 0 0 1 = * 0 , 0 0 0 0 0 0 0 1 =",
     "0", nullptr},
    {"ExponentTextReadsBack", "1 2 3 4 5 6 7 8 = + 2 =", "1,234568E+07", nullptr},
    {"TrailingComma", "5 , =", "5", nullptr},
    {"SecondCommaEndsTheNumber", "2 , 5 = , * 2 =", "5", nullptr},
    {"RightOperandOfSubtraction", "2 - 7 =", "-5", nullptr},
    {"RightOperandOfDivision", "1 / 4 =", "0,25", nullptr},
};

// The plain TESTs below share this name without a clash, because the instantiated suite is called
// Sequences/KeyHandling.
class KeyHandling : public testing::TestWithParam<Row> {};

TEST_P(KeyHandling, ShowsDisplayAndStrip) {
  const Row& row = GetParam();
  Calculator calc;
  calc.keys(row.keys);
  EXPECT_EQ(calc.display(), row.display);
  // An empty string is still an expectation: "1 2 + 3 C" must leave the strip blank, while nullptr
  // skips the check.
  if (row.strip != nullptr) {
    EXPECT_EQ(calc.strip(), row.strip);
  }
}

INSTANTIATE_TEST_SUITE_P(Sequences, KeyHandling, testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One calculator passes through three colours: kSysWindow before any key, kPureRed after the
// division by zero, and kWhite from the next accepted key.
TEST(KeyHandling, ErrorColourLastsUntilTheNextAcceptedKey) {
  Calculator calc;
  EXPECT_EQ(calc.displayColour(), kSysWindow);
  calc.keys("5 / 0 =");
  EXPECT_EQ(calc.displayColour(), kPureRed);
  // A disabled key is no accepted key: "=" is disabled after "=".
  calc.keys("=");
  EXPECT_EQ(calc.displayColour(), kPureRed);
  calc.keys("7");
  EXPECT_EQ(calc.displayColour(), kWhite);
  // The display stays white, not the design colour, from then on.
  calc.keys("C 1 + 2 =");
  EXPECT_EQ(calc.displayColour(), kWhite);
}

TEST(KeyHandling, ClearInTheErrorStateTurnsTheDisplayWhite) {
  Calculator calc;
  // The "+" first works out the pending 5 / 0, so the error arises without "="; C is then the
  // accepted key that ends the red.
  calc.keys("5 / 0 + C");
  EXPECT_EQ(calc.displayColour(), kWhite);
  EXPECT_EQ(calc.display(), "");
  EXPECT_EQ(calc.strip(), "");
  EXPECT_EQ(calc.form.state().Operator, "");
}

TEST(KeyHandling, ErrorStateRestartsFromZero) {
  Calculator calc;
  calc.keys("5 / 0 +");
  // The 5 is not kept as a running sum once the division has failed.
  EXPECT_EQ(calc.form.state().Summa, 0.0f);
  EXPECT_EQ(calc.form.state().Operator, "");
  EXPECT_EQ(calc.form.state().Inmatning, "");
  EXPECT_TRUE(calc.form.state().Fel);
  // The "+" was dropped: 4 = shows 4, not 0+4 with a pending operator.
  calc.keys("4 =");
  // The display would read 4 either way, since 0+4 is also 4, so the strip is what tells the two
  // cases apart.
  EXPECT_EQ(calc.strip(), "4=4");
}

TEST(KeyHandling, RefusedKeysBeepAndStillRewriteTheDisplays) {
  Calculator calc;
  calc.keys("1 2 3 4 5 6 7 8 9 0");
  // Ten digits fill the entry without a refusal; the eleventh, below, gives the first beep.
  EXPECT_EQ(calc.platform.beeps(), 0);
  calc.keys("5");
  EXPECT_EQ(calc.platform.beeps(), 1);
  // A second calculator starts its own count of beeps. Here the comma is refused after nine
  // digits, although a tenth digit would still fit.
  Calculator comma;
  comma.keys("7 + 1 2 3 4 5 6 7 8 9 ,");
  EXPECT_EQ(comma.platform.beeps(), 1);
  EXPECT_EQ(comma.strip(), "7+123456789");
}

// No key is pressed, so these are the values that building the fixture alone leaves.
TEST(KeyHandling, StartUpLeavesTheInitialState) {
  Calculator calc;
  const CalculatorState& s = calc.form.state();
  EXPECT_EQ(s.Inmatning, "");
  EXPECT_EQ(s.Summa, 0.0f);
  EXPECT_EQ(s.Operator, "");
  EXPECT_FALSE(s.Fel);
  EXPECT_FALSE(s.NyInmatning);
  EXPECT_EQ(calc.display(), "");
  EXPECT_EQ(calc.strip(), "");
  EXPECT_EQ(calc.platform.text(kForm), "Zivra");
}

TEST(KeyHandling, OperatorComesFromTheKeysCaption) {
  Calculator calc;
  // The token "+" still clicks kKeyAdd, whose caption now reads "-", so the result is 9 - 4 = 5.
  // An operator chosen by the key's index would give 13.
  calc.platform.setText(key(kKeyAdd), "-");
  calc.keys("9 + 4 =");
  EXPECT_EQ(calc.display(), "5");
}

}  // namespace
}  // namespace zivra::test
