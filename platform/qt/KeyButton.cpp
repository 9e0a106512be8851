/*
 * Paints the whole button from the colours that setLook stores, asking the style only whether to
 * underline mnemonics.
 */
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
  if (hasFocus()) {
    drawFlatBorder(painter, box, look_.focus);
  } else {
    drawBevel(painter, box, look_.border, isDown());
  }
  int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
  // Hiding the mnemonic drops just the underline; the ampersand is still taken out, so "&Save"
  // reads "Save" either way.
  if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) {
    flags |= Qt::TextHideMnemonic;
  }
  painter.setPen(isEnabled() ? look_.text : look_.disabledText);
  painter.drawText(box.adjusted(kBevelWidth, kBevelWidth, -kBevelWidth, -kBevelWidth), flags,
                   text());
}

}  // namespace zivra
