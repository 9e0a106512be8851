#include "platform/qt/KeyButton.h"

#include <QPainter>
#include <QStyle>

#include "platform/qt/Bevel.h"

namespace zivra {

void KeyButton::setLook(const KeyLook& look) {
  look_ = look;
  update();
}

void KeyButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect box = rect();
  painter.fillRect(box, look_.back);
  // The face inside the border; while the key is held, its caption sits one pixel lower and
  // to the right, as a Windows push button's does.
  QRect inside = box.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth);
  const bool pressed = isDown();
  if (hasFocus()) {
    drawFlatBorder(painter, box, look_.focus);
    // Held with the focus (by the mouse, or Space): the sunk border inside the focus frame,
    // so that both show.
    if (pressed) drawBevel(painter, inside, look_.border, true);
  } else {
    drawBevel(painter, box, look_.border, pressed);
  }
  if (pressed) inside.translate(1, 1);
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
    flags |= Qt::TextHideMnemonic;
  }
  painter.setPen(isEnabled() ? look_.text : look_.disabledText);
  painter.drawText(inside, flags, text());
}

}  // namespace zivra
