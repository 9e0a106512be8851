#include "platform/qt/KeyButton.h"

#include <QPainter>
#include <QStyle>

namespace zivra {
namespace {

constexpr int kBorder = 2;

// One edge of the border as a trapezoid whose ends are mitred at 45 degrees, so that two
// shades meet on the corner's diagonal.
void drawEdge(QPainter& painter, const QColor& colour, const QPointF (&corners)[4]) {
  painter.setBrush(colour);
  painter.drawConvexPolygon(corners, 4);
}

}  // namespace

void KeyButton::setLook(const KeyLook& look) {
  look_ = look;
  update();
}

void KeyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = rect();
  const QRect inside = box.adjusted(kBorder, kBorder, -kBorder, -kBorder);
  if (hasFocus()) {
    // One colour all round: square corners, no diagonal.
    painter.fillRect(box, look_.focus);
    painter.fillRect(inside, look_.back);
  } else {
    painter.fillRect(box, look_.back);
    // Raised: light above and to the left; pressed, the shades change sides.
    const QColor lit = look_.border.lighter();
    const QColor& upperLeft = isDown() ? look_.border : lit;
    const QColor& lowerRight = isDown() ? lit : look_.border;
    const qreal w = box.width();
    const qreal h = box.height();
    const qreal b = kBorder;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The order decides the shade of the corner pixels that two edges share.
    drawEdge(painter, lowerRight, {{0, h}, {b, h - b}, {w - b, h - b}, {w, h}});
    drawEdge(painter, lowerRight, {{w, 0}, {w - b, b}, {w - b, h - b}, {w, h}});
    drawEdge(painter, upperLeft, {{0, 0}, {b, b}, {w - b, b}, {w, 0}});
    drawEdge(painter, upperLeft, {{0, 0}, {b, b}, {b, h - b}, {0, h}});
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
    flags |= Qt::TextHideMnemonic;
  }
  painter.setPen(isEnabled() ? look_.text : look_.disabledText);
  painter.drawText(inside, flags, text());
}

}  // namespace zivra
