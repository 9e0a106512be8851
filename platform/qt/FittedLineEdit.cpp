#include "platform/qt/FittedLineEdit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/qt/Bevel.h"

namespace zivra {
namespace {

// What the text of a calculation needs: the height of the digits, from their top to the
// baseline, since digits have no descenders. The signs + - * / = lie within it.
constexpr char16_t kDigits[] = u"0123456789";

// Between the border and the text at either side.
constexpr int kPadding = 2;

// The area inside the border, with no inner margins, so that the digits have all the height
// there is.
QRect inside(const QWidget& box) {
  return box.rect().adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
}

}  // namespace

FittedLineEdit::FittedLineEdit(QWidget* parent) : ReadOnlyLineEdit(parent) {
  // No frame of the style's: the style then fills the whole box with the palette's base
  // colour, exactly, and the border and padding are kept free of text by the margins.
  setFrame(false);
  setTextMargins(kBevelWidth + kPadding, kBevelWidth, kBevelWidth + kPadding, kBevelWidth);
}

void FittedLineEdit::setLook(const TextBoxLook& look) {
  QPalette own = palette();
  own.setColor(QPalette::Base, look.back);
  own.setColor(QPalette::Text, look.text);
  setPalette(own);
  border_ = look.border;
  update();
}

QRect FittedLineEdit::textArea() const {
  const QRect area = inside(*this);
  if (QFontMetrics(font()).height() <= area.height()) return ReadOnlyLineEdit::textArea();
  return area;
}

void FittedLineEdit::paintEvent(QPaintEvent* event) {
  const QFontMetrics metrics(font());
  const QRect area = inside(*this);
  if (metrics.height() <= area.height()) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawBevel(painter, rect(), border_, true);
    return;
  }
  QPainter painter(this);
  // The background, then the text with its baseline placed so that the digits stand whole in
  // the middle of the box, then the border.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.save();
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
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QPoint(x, baseline), shown);
  painter.restore();
  drawBevel(painter, rect(), border_, true);
}

}  // namespace zivra
