// The rule that keeps text readable: the WCAG ratio, and which colour a text is drawn in over
// the backgrounds the calculator really shows on light and dark themes.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>

#include "platform/common/Contrast.h"

namespace zivra {
namespace {

// A colour written as on the web, #RRGGBB.
constexpr Colour web(std::uint32_t rrggbb) {
  return rgb(static_cast<int>((rrggbb >> 16) & 0xFF), static_cast<int>((rrggbb >> 8) & 0xFF),
             static_cast<int>(rrggbb & 0xFF));
}

// The palettes: a light one (black text) and a dark one (Breeze Dark's text #EFF0F1 on
// #232629 boxes and #31363B buttons).
constexpr Colour kLightText = web(0x000000);
constexpr Colour kDarkText = web(0xEFF0F1);

TEST(ContrastRatio, KnownValues) {
  EXPECT_DOUBLE_EQ(contrastRatio(kBlack, kWhite), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(kWhite, kBlack), 21.0);
  EXPECT_DOUBLE_EQ(contrastRatio(web(0x31363B), web(0x31363B)), 1.0);
  EXPECT_NEAR(contrastRatio(kPureRed, kWhite), 3.998, 0.001);
  EXPECT_NEAR(contrastRatio(kPureRed, kBlack), 5.252, 0.001);
  // The well-known edge: #767676 on white just passes 4.5, #777777 just fails.
  EXPECT_NEAR(contrastRatio(web(0x767676), kWhite), 4.542, 0.001);
  EXPECT_NEAR(contrastRatio(web(0x777777), kWhite), 4.478, 0.001);
}

TEST(ContrastRatio, ReadsRedFromTheLowByte) {
  // Pure red and pure blue differ greatly in luminance: a swapped byte order would show.
  EXPECT_NEAR(relativeLuminance(kPureRed), 0.2126, 1e-4);
  EXPECT_NEAR(relativeLuminance(rgb(0, 0, 255)), 0.0722, 1e-4);
  EXPECT_NEAR(relativeLuminance(rgb(0, 255, 0)), 0.7152, 1e-4);
}

struct TextCase {
  const char* name;
  Colour text;
  Colour background;
  Colour drawn;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const TextCase& row, std::ostream* os) {
  *os << row.name;
}

class ReadableText : public testing::TestWithParam<TextCase> {};

TEST_P(ReadableText, DrawsTheExpectedColour) {
  const TextCase& c = GetParam();
  const Colour drawn = readableTextColour(c.text, c.background);
  EXPECT_EQ(drawn, c.drawn);
  EXPECT_GE(contrastRatio(drawn, c.background), kMinimumTextContrast);
}

INSTANTIATE_TEST_SUITE_P(
    LightAndDarkPalettes, ReadableText,
    testing::Values(TextCase{"LightDisplay", kLightText, kWhite, kLightText},
                    TextCase{"LightErrorOnRedKeepsBlack", kLightText, kPureRed, kLightText},
                    TextCase{"DarkDisplayKeepsThemeText", kDarkText, web(0x232629), kDarkText},
                    TextCase{"DarkKeyKeepsThemeText", kDarkText, web(0x31363B), kDarkText},
                    // The white display after the first error, and "Error" on pure red.
                    TextCase{"DarkAfterErrorOnWhite", kDarkText, kWhite, kBlack},
                    TextCase{"DarkErrorOnRed", kDarkText, kPureRed, kBlack},
                    // The About box's design black on a dark window colour.
                    TextCase{"DesignBlackOnDarkWindow", kBlack, web(0x31363B), kWhite},
                    // Colours a user may pick for the keys or the window.
                    TextCase{"LightTextOnUserNavy", kLightText, web(0x000080), kWhite},
                    TextCase{"DarkTextOnUserMidGrey", kDarkText, web(0x808080), kBlack},
                    TextCase{"DarkTextOnUserYellow", kDarkText, web(0xFFFF00), kBlack},
                    TextCase{"LightTextOnUserDarkGrey", kLightText, web(0x202020), kWhite},
                    // At the threshold: 4.54 keeps the text, 4.48 does not.
                    TextCase{"JustEnoughKeepsGrey", web(0x767676), kWhite, web(0x767676)},
                    TextCase{"JustTooLittleTakesBlack", web(0x777777), kWhite, kBlack},
                    // On a mid grey where white falls short, black is chosen even for white text.
                    TextCase{"WhiteOnMidGreyTakesBlack", kWhite, web(0x777777), kBlack},
                    TextCase{"TextLikeItsBackground", web(0x31363B), web(0x31363B), kWhite}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

// A key's face with the colours a theme gives its caption: the text, the grey of disabled
// text, and the shade of its edges.
struct Face {
  const char* name;
  Colour face;
  Colour text;
  Colour grey;
  Colour edge;
  bool keepsGrey;  // the theme's grey is already faint but there on this face
  bool keepsEdge;  // the theme's edge is already seen on this face
};

void PrintTo(const Face& row, std::ostream* os) {
  *os << row.name;
}

// Qt's light palette: button #EFEFEF, disabled button text #BEBEBE, mid #B8B8B8. Breeze Dark:
// button #31363B, text #EFF0F1, inactive #A1A9B1, mid #2B3034. Windows' classic scheme: face
// #F0F0F0, grey text #6D6D6D, shadow #A0A0A0. A black high-contrast scheme as Qt reads one:
// all black but the white text, so its grey and its mid shade are black too.
constexpr Colour kQtGrey = web(0xBEBEBE);
constexpr Colour kQtMid = web(0xB8B8B8);
constexpr Colour kBreezeText = web(0xEFF0F1);
constexpr Colour kBreezeGrey = web(0xA1A9B1);
constexpr Colour kBreezeMid = web(0x2B3034);
constexpr Colour kWindowsGrey = web(0x6D6D6D);
constexpr Colour kWindowsShadow = web(0xA0A0A0);

class KeyFaces : public testing::TestWithParam<Face> {};

TEST_P(KeyFaces, EnabledCaptionReadsAsText) {
  const Face& f = GetParam();
  const Colour drawn = captionColour(f.text, f.grey, f.face, true);
  EXPECT_EQ(drawn, readableTextColour(f.text, f.face));
  EXPECT_GE(contrastRatio(drawn, f.face), kMinimumTextContrast);
}

TEST_P(KeyFaces, DisabledCaptionIsFaintButThere) {
  const Face& f = GetParam();
  const Colour drawn = captionColour(f.text, f.grey, f.face, false);
  const double ratio = contrastRatio(drawn, f.face);
  EXPECT_GE(ratio, kMinimumVisibleContrast);
  EXPECT_LT(ratio, kMinimumTextContrast);
  EXPECT_EQ(drawn == f.grey, f.keepsGrey) << "ratio " << ratio;
  // Disabled and enabled captions differ clearly from each other, not only from the face.
  EXPECT_GE(contrastRatio(drawn, captionColour(f.text, f.grey, f.face, true)), 1.5);
}

TEST_P(KeyFaces, EdgeIsSeen) {
  const Face& f = GetParam();
  const Colour drawn = edgeColour(f.edge, f.face);
  EXPECT_GE(contrastRatio(drawn, f.face), kMinimumVisibleContrast);
  EXPECT_EQ(drawn == f.edge, f.keepsEdge);
}

INSTANTIATE_TEST_SUITE_P(
    FacesAndThemes, KeyFaces,
    testing::Values(
        Face{"QtLightDesignFace", web(0xEFEFEF), kBlack, kQtGrey, kQtMid, true, true},
        Face{"QtLightUserNavy", web(0x000080), kWhite, kQtGrey, kQtMid, false, true},
        Face{"QtLightUserWhite", kWhite, kBlack, kQtGrey, kQtMid, true, true},
        Face{"QtLightUserBlack", kBlack, kWhite, kQtGrey, kQtMid, false, true},
        Face{"QtLightUserMidGrey", web(0x808080), kBlack, kQtGrey, kQtMid, true, true},
        Face{"QtLightUserYellow", web(0xFFFF00), kBlack, kQtGrey, kQtMid, true, true},
        Face{"QtLightUserRed", kPureRed, kBlack, kQtGrey, kQtMid, true, true},
        Face{"BreezeDarkDesignFace", web(0x31363B), kBreezeText, kBreezeGrey, kBreezeMid, false,
             false},
        Face{"BreezeDarkUserWhite", kWhite, kBreezeText, kBreezeGrey, kBreezeMid, true, true},
        Face{"BreezeDarkUserBlack", kBlack, kBreezeText, kBreezeGrey, kBreezeMid, false, true},
        Face{"HighContrastBlack", kBlack, kWhite, kBlack, kBlack, false, false},
        Face{"HighContrastBlackUserWhite", kWhite, kWhite, kBlack, kBlack, false, true},
        Face{"WindowsDesignFace", web(0xF0F0F0), kBlack, kWindowsGrey, kWindowsShadow, false, true},
        Face{"WindowsUserNavy", web(0x000080), kBlack, kWindowsGrey, kWindowsShadow, true, true},
        Face{"WindowsUserBlack", kBlack, kBlack, kWindowsGrey, kWindowsShadow, true, true},
        Face{"WindowsUserWhite", kWhite, kBlack, kWindowsGrey, kWindowsShadow, false, true}),
    [](const testing::TestParamInfo<Face>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zivra
