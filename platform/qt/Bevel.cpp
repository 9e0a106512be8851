#include "platform/qt/Bevel.h"

#include <QPainter>

namespace zivra {
namespace {

// One edge as a trapezoid whose ends are mitred at 45 degrees.
void drawEdge(QPainter& painter, const QColor& colour, const QPointF (&corners)[4]) {
  painter.setBrush(colour);
  painter.drawConvexPolygon(corners, 4);
}

}  // namespace

void drawBevel(QPainter& painter, const QRect& box, const QColor& shade, bool sunk) {
  const QColor lit = shade.lighter();
  const QColor& upperLeft = sunk ? shade : lit;
  const QColor& lowerRight = sunk ? lit : shade;
  const qreal l = box.left();
  const qreal t = box.top();
  const qreal r = l + box.width();
  const qreal b = t + box.height();
  const qreal w = kBevelWidth;
  painter.save();
  // Edges smoothed as Qt smooths a style sheet's border, so that the corner pixels, which two
  // edges share, blend the same; the order decides which shade lies on top there.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  drawEdge(painter, lowerRight, {{l, b}, {l + w, b - w}, {r - w, b - w}, {r, b}});
  drawEdge(painter, lowerRight, {{r, t}, {r - w, t + w}, {r - w, b - w}, {r, b}});
  drawEdge(painter, upperLeft, {{l, t}, {l + w, t + w}, {r - w, t + w}, {r, t}});
  drawEdge(painter, upperLeft, {{l, t}, {l + w, t + w}, {l + w, b - w}, {l, b}});
  painter.restore();
}

void drawFlatBorder(QPainter& painter, const QRect& box, const QColor& colour) {
  const int w = kBevelWidth;
  painter.fillRect(QRect(box.left(), box.top(), box.width(), w), colour);
  painter.fillRect(QRect(box.left(), box.bottom() + 1 - w, box.width(), w), colour);
  painter.fillRect(QRect(box.left(), box.top() + w, w, box.height() - 2 * w), colour);
  painter.fillRect(QRect(box.right() + 1 - w, box.top() + w, w, box.height() - 2 * w), colour);
}

}  // namespace zivra
