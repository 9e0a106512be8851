#include "platform/qt/FittedLineEdit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace zivra {
namespace {

// What the text of a calculation needs: the height of the digits, from their top to the
// baseline, since digits have no descenders. The signs + - * / = lie within it.
constexpr char16_t kDigits[] = u"0123456789";

// The area inside the border, with no inner margins, so that the digits have all the height
// there is.
QRect inside(const QWidget& box, const QStyleOptionFrame& option) {
  const int border = std::max(0, option.lineWidth);
  return box.rect().adjusted(border, border, -border, -border);
}

}  // namespace

QRect FittedLineEdit::textArea() const {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QRect area = inside(*this, option);
  if (QFontMetrics(font()).height() <= area.height()) return ReadOnlyLineEdit::textArea();
  return area;
}

void FittedLineEdit::paintEvent(QPaintEvent* event) {
  QStyleOptionFrame option;
  initStyleOption(&option);
  const QFontMetrics metrics(font());
  const QRect area = inside(*this, option);
  if (metrics.height() <= area.height()) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter painter(this);
  // The background and the sunken border as the style draws them, then the text with its
  // baseline placed so that the digits stand whole in the middle of the box.
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);
  painter.setClipRect(area);
  const QRect digits = metrics.tightBoundingRect(QString::fromUtf16(kDigits));
  const int baseline =
      area.top() + std::max(0, (area.height() - digits.height()) / 2) - digits.top();
  const QString shown = displayText();
  const int width = metrics.horizontalAdvance(shown);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  int x = area.left();
  if (align & Qt::AlignRight) x = area.right() + 1 - width;
  if (align & Qt::AlignHCenter) x = area.left() + (area.width() - width) / 2;
  painter.setFont(font());
  painter.setPen(option.palette.color(QPalette::Text));
  painter.drawText(QPoint(x, baseline), shown);
}

}  // namespace zivra
