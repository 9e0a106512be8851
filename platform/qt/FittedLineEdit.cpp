#include "platform/qt/FittedLineEdit.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <algorithm>
#include <cmath>

#include "platform/qt/Bevel.h"

namespace zivra {
namespace {

// What the strip can show, to be seen whole: the digits and signs of a calculation, its comma,
// whose tail reaches below the baseline, the error text "Felaktig beräkning" with its g's, and
// j and p, which go deeper than g in some faces.
constexpr char16_t kReach[] = u"0123456789,+-*/=E Felaktig beräkning jp";

// The rows that text's ink takes, drawn in that font at that scale, from its top row to its
// bottom row, counted from the baseline's row (negative above it), in the screen's pixels. The
// text is drawn to find them, as the box draws it: the font's metrics give the glyphs' outlines
// at the box's own size, while at a scale of 1.25, 1.5 or 2 the ink ends on other rows.
struct InkRows {
  int top = 0;
  int bottom = 0;
  int height() const { return bottom - top + 1; }
};

InkRows inkRows(const QFont& font, const QWidget& box) {
  const QString text = QString::fromUtf16(kReach);
  const QFontMetricsF metrics(font, &box);
  const qreal scale = box.devicePixelRatioF();
  const int margin = static_cast<int>(std::ceil(metrics.height() * scale));
  const int baselineRow = 2 * margin;
  QImage image(static_cast<int>(std::ceil(metrics.horizontalAdvance(text) * scale)) + 2 * margin,
               4 * margin, QImage::Format_Alpha8);
  // The box's resolution, so that a size in points comes out as large as on the box.
  image.setDotsPerMeterX(qRound(box.logicalDpiX() / 0.0254));
  image.setDotsPerMeterY(qRound(box.logicalDpiY() / 0.0254));
  image.setDevicePixelRatio(scale);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(margin / scale, baselineRow / scale), text);
  }
  InkRows rows{1, 0};
  bool any = false;
  for (int y = 0; y < image.height(); ++y) {
    const uchar* line = image.constScanLine(y);
    if (std::none_of(line, line + image.width(), [](uchar alpha) { return alpha != 0; })) continue;
    if (!any) rows.top = y - baselineRow;
    rows.bottom = y - baselineRow;
    any = true;
  }
  return rows;
}

// The rows of the screen's pixels wholly inside an area: at a scale of 1.25 the border's
// inner edge falls inside a row, which the border then shares.
struct ScreenRows {
  int top = 0;
  int height = 0;
};

ScreenRows screenRows(const QRect& area, qreal scale) {
  const auto top = static_cast<int>(std::ceil(area.top() * scale));
  const auto end = static_cast<int>(std::floor((area.top() + area.height()) * scale));
  return {top, end - top};
}

// Left free inside the border, in the screen's pixels: a row above the text and one below it,
// so that no glyph touches the border.
constexpr int kSpare = 2;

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

bool FittedLineEdit::lineFits() const {
  return QFontMetrics(font(), this).height() <= inside(*this).height();
}

QRect FittedLineEdit::textArea() const {
  return lineFits() ? ReadOnlyLineEdit::textArea() : inside(*this);
}

const FittedLineEdit::Fit& FittedLineEdit::fit() const {
  const QFont own = font();
  const qreal scale = devicePixelRatioF();
  const int rows = screenRows(inside(*this), scale).height;
  const QString key = QStringLiteral("%1 %2 %3").arg(own.key()).arg(rows).arg(scale, 0, 'g', 6);
  if (key == fit_.key) return fit_;
  fit_.key = key;
  fit_.font = own;
  InkRows ink = inkRows(own, *this);
  const int room = rows - kSpare;
  if (ink.height() > room && room > 0 && own.pointSizeF() > 0) {
    // The line is taller than the box, and so is the text's reach, at every size, since the
    // box grows with the font: the face shrinks in proportion, then in small steps while
    // hinting keeps it too tall.
    qreal points = own.pointSizeF() * room / ink.height();
    for (int step = 0; step < 50 && points > 1; ++step) {
      fit_.font.setPointSizeF(points);
      ink = inkRows(fit_.font, *this);
      if (ink.height() <= room) break;
      points *= 0.98;
    }
  }
  fit_.top = ink.top;
  fit_.bottom = ink.bottom;
  return fit_;
}

QFont FittedLineEdit::shownFont() const {
  return lineFits() ? font() : fit().font;
}

void FittedLineEdit::paintEvent(QPaintEvent* event) {
  const QRect area = inside(*this);
  if (lineFits()) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    drawBevel(painter, rect(), border_, true);
    return;
  }
  QPainter painter(this);
  // The background, then the text with its reach in the middle of the box, then the border.
  painter.fillRect(rect(), palette().color(QPalette::Base));
  painter.save();
  painter.setClipRect(area);
  // The text's ink in the middle of the area, on whole rows of the screen's pixels.
  const Fit& fitted = fit();
  const QFontMetrics shownMetrics(fitted.font, this);
  const qreal scale = devicePixelRatioF();
  const ScreenRows rows = screenRows(area, scale);
  const int inkHeight = fitted.bottom - fitted.top + 1;
  const int topRow = rows.top + std::max(0, (rows.height - inkHeight) / 2);
  const qreal baseline = (topRow - fitted.top) / scale;
  const QString shown = displayText();
  const int width = shownMetrics.horizontalAdvance(shown);
  const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
  int x = area.left();
  if (align & Qt::AlignRight) x = area.right() + 1 - width;
  if (align & Qt::AlignHCenter) x = area.left() + (area.width() - width) / 2;
  painter.setFont(fitted.font);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(QPointF(x, baseline), shown);
  painter.restore();
  drawBevel(painter, rect(), border_, true);
}

}  // namespace zivra
