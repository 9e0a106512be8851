#include "platform/qt/Look.h"

#include <QPalette>
#include <QStringList>
#include <array>

#include "platform/common/Contrast.h"

namespace zivra {
namespace {

struct SystemColour {
  int index;  // Windows' COLOR_* index
  QPalette::ColorGroup group;
  QPalette::ColorRole role;
};

// Windows' system colours as the nearest roles of a Qt palette. The desktop has no role of
// its own; the palette's dark shade keeps the keys standing out from the window behind them.
constexpr std::array<SystemColour, 25> kSystemColours{{
    {0, QPalette::Active, QPalette::Mid},               // scroll bar
    {1, QPalette::Active, QPalette::Dark},              // desktop
    {2, QPalette::Active, QPalette::Highlight},         // active caption
    {3, QPalette::Inactive, QPalette::Mid},             // inactive caption
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window background
    {6, QPalette::Active, QPalette::Shadow},            // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::Text},              // window text
    {9, QPalette::Active, QPalette::HighlightedText},   // caption text
    {10, QPalette::Active, QPalette::Window},           // active border
    {11, QPalette::Inactive, QPalette::Window},         // inactive border
    {12, QPalette::Active, QPalette::Mid},              // application workspace
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {19, QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tooltip background
}};

struct FontFallback {
  std::string_view face;
  std::array<const char*, 3> substitutes;
};

constexpr std::array<FontFallback, 3> kFontFallbacks{{
    {"Arial", {"Liberation Sans", "Arimo", "Helvetica"}},
    {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"}},
    {"Times New Roman", {"Liberation Serif", "Tinos", "Times"}},
}};

QString css(const QColor& c) {
  return c.name(QColor::HexRgb);
}

}  // namespace

QColor resolveColour(Colour colour, const QPalette& palette) {
  if (!isSystemColour(colour)) {
    return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  }
  const int index = systemColourIndex(colour);
  for (const SystemColour& s : kSystemColours) {
    if (s.index == index) return palette.color(s.group, s.role);
  }
  return palette.color(QPalette::Active, QPalette::Window);
}

Colour toColour(const QColor& colour) {
  const QColor c = colour.toRgb();
  return rgb(c.red(), c.green(), c.blue());
}

QColor readableText(const QColor& text, const QColor& background) {
  return resolveColour(readableTextColour(toColour(text), toColour(background)), QPalette());
}

QFont makeFont(std::string_view face, double points) {
  QFont font;
  QStringList families{QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()))};
  for (const FontFallback& f : kFontFallbacks) {
    if (f.face != face) continue;
    for (const char* substitute : f.substitutes) families << QString::fromLatin1(substitute);
  }
  font.setFamilies(families);
  if (points > 0) font.setPointSizeF(points);
  return font;
}

KeyLook keyLook(const QColor& back, const QColor& fore, const QPalette& palette) {
  const Colour face = toColour(back);
  auto onFace = [&](Colour c) { return resolveColour(c, palette); };
  const Colour grey = toColour(palette.color(QPalette::Disabled, QPalette::ButtonText));
  // The key with the focus is framed in the highlight colour, so that one sees which key
  // Enter and Space work. Edges, frame and captions are kept seen on every face (Contrast.h).
  return {back, onFace(captionColour(toColour(fore), grey, face, true)),
          onFace(edgeColour(toColour(palette.color(QPalette::Active, QPalette::Mid)), face)),
          onFace(edgeColour(toColour(palette.color(QPalette::Active, QPalette::Highlight)), face)),
          onFace(captionColour(toColour(fore), grey, face, false))};
}

namespace {

// A display's sunk border, seen against the display's own background.
QColor displayBorder(const QColor& back, const QPalette& palette) {
  const Colour mid = toColour(palette.color(QPalette::Active, QPalette::Mid));
  return resolveColour(edgeColour(mid, toColour(back)), palette);
}

}  // namespace

TextBoxLook textBoxLook(const QColor& back, const QColor& fore, const QPalette& palette) {
  return {back, fore, displayBorder(back, palette)};
}

QString textBoxStyleSheet(const QColor& back, const QColor& fore, const QPalette& palette) {
  return QStringLiteral(
             "QLineEdit { background-color: %1; color: %2; border: 2px inset %3;"
             " padding: 0px 2px; }")
      .arg(css(back), css(fore), css(displayBorder(back, palette)));
}

}  // namespace zivra
