// The evaluation: reading the entry, one single-precision operation, and its errors. Whole
// key sequences that reach them are rows of the one sequence table, in key_handling_test.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Fixture.h"
#include "app/Calculator.h"
#include "app/LeadingNumber.h"

namespace zivra::test {
namespace {

// No operator is pending, so the call gives the entry itself. Whole numbers up to 2^24 are exact
// in single precision, so the equality needs no tolerance.
TEST(Evaluation, ExponentTextReadsBackAsItsValue) {
  CalculatorState s;
  EXPECT_EQ(Beraekna(s, "1,234568E+07"), 12345680.0f);
  EXPECT_FALSE(s.Fel);
}

TEST(Evaluation, ShownResultIsRoundedBeforeTheNextOperation) {
  // 12345678 shows as 1,234568E+07, and the calculation goes on from 12345680.
  Calculator calc;
  // Both entries are exact floats, so without the rounding the difference would be 0; 12345680 -
  // 12345678 gives 2.
  calc.keys("1 2 3 4 5 6 7 8 = - 1 2 3 4 5 6 7 8 =");
  EXPECT_EQ(calc.display(), "2");
}

TEST(Evaluation, EachOperationIsOneSinglePrecisionOperation) {
  // 16777216 + 1 rounds back to 16777216 in single precision (ties to even); in double
  // precision the sum would be exact.
  CalculatorState s;
  s.Summa = 16777216.0f;
  s.Operator = "+";
  EXPECT_EQ(Beraekna(s, "1"), 16777216.0f);
  s.Operator = "*";
  s.Summa = 1.0f / 3.0f;
  // The float nearest 1/3 lies slightly above it; three times it is about 1.00000003, which single
  // precision rounds to 1 and double would not.
  EXPECT_EQ(Beraekna(s, "3"), 1.0f);
}

TEST(Evaluation, FlagIsClearedAtTheStartOfEveryCall) {
  CalculatorState s;
  s.Operator = "/";
  s.Summa = 1;
  Beraekna(s, "0");
  EXPECT_TRUE(s.Fel);
  // The same state is used again, so the flag left by the division by zero must be cleared by this
  // call.
  Beraekna(s, "2");
  EXPECT_FALSE(s.Fel);
}

TEST(Evaluation, NoPendingOperatorNeverFails) {
  CalculatorState s;
  EXPECT_EQ(Beraekna(s, "0"), 0.0f);
  EXPECT_FALSE(s.Fel);
}

TEST(Evaluation, InAPointLocaleOnlyTheDigitsBeforeAnotherSeparatorAreRead) {
  Calculator point(".");
  point.keys("1 / 4 = * 2 =");
  EXPECT_EQ(point.display(), "0.5");
  Calculator colon(":");
  colon.keys("1 / 4 = * 2 =");  // 0:25 reads as 0
  EXPECT_EQ(colon.display(), "0");
}

struct LeadingRow {
  const char* text;
  double value;
};

// Text without a leading number gives 0, an exponent without digits is dropped, and a value too
// small for a double becomes 0, not an empty result.
constexpr LeadingRow kLeading[] = {
    {"", 0},           {".", 0},    {"-", 0},       {"12.5", 12.5}, {"12,5", 12}, {"-3", -3},
    {"+4", 4},         {".5", 0.5}, {"5.", 5},      {"1E3", 1000},  {"1E", 1},    {"1E+", 1},
    {"2.5E-1x", 0.25}, {"abc", 0},  {"1.5.5", 1.5}, {"1E-400", 0},  {"1e2", 100}, {"0.1", 0.1},
};

TEST(LeadingNumber, ReadsTheLongestLeadingNumber) {
  for (const LeadingRow& row : kLeading) {
    SCOPED_TRACE(row.text);
    auto v = leadingNumber(row.text);
    // Stops the test before an empty optional is dereferenced below.
    ASSERT_TRUE(v.has_value());
    EXPECT_EQ(*v, row.value);
  }
}

TEST(LeadingNumber, TooLargeIsNoValue) {
  // The largest double is about 1.8E308, so 1E308 still fits.
  EXPECT_FALSE(leadingNumber("1E400").has_value());
  EXPECT_FALSE(leadingNumber("-1E309").has_value());
  EXPECT_TRUE(leadingNumber("1E308").has_value());
}

TEST(LeadingNumber, NeverReadsInfinityOrNaN) {
  EXPECT_EQ(*leadingNumber("inf"), 0);
  EXPECT_EQ(*leadingNumber("nan"), 0);
  EXPECT_EQ(*leadingNumber("0x10"), 0);
}

TEST(WholeNumber, RoundsHalvesToEvenWithinRange) {
  EXPECT_EQ(wholeNumber("16.5", -32768, 32767), 16);
  EXPECT_EQ(wholeNumber("17.5", -32768, 32767), 18);
  EXPECT_EQ(wholeNumber("-2.5", -32768, 32767), -2);
  EXPECT_EQ(wholeNumber("32767.4", -32768, 32767), 32767);
  // The range is checked after rounding: the tie goes to the even 32768, one above the limit,
  // while 32767.4 rounds down into range.
  EXPECT_EQ(wholeNumber("32767.5", -32768, 32767), std::nullopt);
  EXPECT_EQ(wholeNumber("-32768", -32768, 32767), -32768);
  EXPECT_EQ(wholeNumber("1E400", -32768, 32767), std::nullopt);
}

}  // namespace
}  // namespace zivra::test
