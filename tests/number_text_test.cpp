// The number text: 7 significant digits correctly rounded from the exact binary value, and
// every text reading back, by the evaluation's own steps, as the value it shows. Named values
// here; every value of a wide sample in the every-float check (tests/every_float), and each
// order of magnitude against the C library in number_text_printf_test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>

#include "app/Calculator.h"
#include "app/LeadingNumber.h"
#include "app/NumberText.h"

namespace zivra {
namespace {

struct TextRow {
  const char* name;
  float value;
  const char* text;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const TextRow& row, std::ostream* os) {
  *os << row.name;
}

constexpr TextRow kTexts[] = {
    {"Zero", 0.0f, "0"},
    {"NegativeZero", -0.0f, "0"},
    {"Integer", 15.0f, "15"},
    {"Fraction", 12.5f, "12,5"},
    {"OneThird", 1.0f / 3.0f, "0,3333333"},
    {"TwoThirds", 2.0f / 3.0f, "0,6666667"},
    {"PointThree", 0.1f + 0.2f, "0,3"},
    {"Negative", -2.0f, "-2"},
    {"LargestPositional", 9999999.0f, "9999999"},
    {"TenMillion", 10000000.0f, "1E+07"},
    {"RoundedToExponent", 12345678.0f, "1,234568E+07"},
    {"OneE20", 1e20f, "1E+20"},
    {"LargestFloat", std::numeric_limits<float>::max(), "3,402823E+38"},
    {"Hundredth", 0.05f, "0,05"},
    {"TenThousandth", 0.0001f, "0,0001"},
    {"OneE16", 1e-16f, "1E-16"},
    {"Subnormal", 9.999946e-41f, "9,999946E-41"},
    // The float nearest one thirtieth is 0.033333335...
    {"OneThirtieth", 1.0f / 30.0f, "0,03333334"},
    {"BelowTenThousandth", 0.00005f, "5E-05"},
    {"RoundsUpToPositional", 9999999.4f, "9999999"},
    {"RoundsUpToExponent", 9999999.6f, "1E+07"},
    {"NegativeExponentForm", -1.5e-10f, "-1,5E-10"},
    {"SmallestSubnormal", std::numeric_limits<float>::denorm_min(), "1,401298E-45"},
    // 10000005 is exactly halfway between two 7-digit texts: halves go to the even digit.
    {"ExactHalfToEven", 10000005.0f, "1E+07"},
    {"ExactHalfUp", 10000015.0f, "1,000002E+07"},
};

// The value an entry text stands for, read exactly as the evaluation reads an entry.
float readBack(const std::string& text) {
  CalculatorState s;
  return Beraekna(s, text);
}

class NumberTextRows : public testing::TestWithParam<TextRow> {};

// The text, and as the next entry (after "=" the shown text is the entry) the float nearest
// the decimal value it shows, by the C library's reading, which shows as the same text.
TEST_P(NumberTextRows, MatchesTheShownTextAndReadsBackAsIt) {
  const std::string text = numberText(GetParam().value, ",");
  EXPECT_EQ(text, GetParam().text);
  std::string dotted = text;
  std::replace(dotted.begin(), dotted.end(), ',', '.');
  const float shown = static_cast<float>(std::strtod(dotted.c_str(), nullptr));
  EXPECT_EQ(readBack(text), shown);
  EXPECT_EQ(numberText(readBack(text), ","), text);
}

INSTANTIATE_TEST_SUITE_P(Values, NumberTextRows, testing::ValuesIn(kTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NumberText, OnlyTheSeparatorComesFromTheLocale) {
  EXPECT_EQ(numberText(-1234.5f, "."), "-1234.5");
  EXPECT_EQ(numberText(1.5e20f, "."), "1.5E+20");
  EXPECT_EQ(numberText(-0.25f, "٫"), "-0٫25");
}

TEST(NumberText, ReadsBackInAPointLocale) {
  for (float x : {0.5f, -3.25f, 1.234568e7f, 1e-16f}) {
    const std::string text = numberText(x, ".");
    EXPECT_EQ(readBack(text), readBack(numberText(x, ",")));
  }
}

}  // namespace
}  // namespace zivra
