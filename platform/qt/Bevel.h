// The 3-D border that the keys and the text boxes draw around themselves: two pixels, lit on
// one side and in the plain shade on the other, the shades meeting on the corners' diagonals.
#pragma once

#include <QColor>
#include <QRect>

class QPainter;

namespace zivra {

constexpr int kBevelWidth = 2;

// Raised: the lighter shade of `shade` above and to the left; sunk: below and to the right.
void drawBevel(QPainter& painter, const QRect& box, const QColor& shade, bool sunk);

// The same border in one colour: square corners, no diagonal.
void drawFlatBorder(QPainter& painter, const QRect& box, const QColor& colour);

}  // namespace zivra
