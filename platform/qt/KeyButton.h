// A push button that draws its own face in exactly the colours it is given: a raised border,
// sunk while pressed with its caption a pixel lower and to the right, framed in the highlight
// colour while it has the focus (and sunk inside that frame while held with the focus). It draws
// what a style sheet for those colours would, without Qt's style-sheet machinery, which costs each
// button its own parsed sheet and style rules at start-up.
#pragma once

#include <QColor>
#include <QPushButton>

namespace zivra {

struct KeyLook {
  QColor back;          // the face, edge to edge
  QColor text;          // the caption
  QColor border;        // the raised or sunk border, lit on its lighter side
  QColor focus;         // the border of the button with the focus
  QColor disabledText;  // the caption of a disabled button
};

// No Q_OBJECT of its own: to Qt's meta-object system, and so to assistive technology, it is
// the push button it extends.
class KeyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

  void setLook(const KeyLook& look);
  const KeyLook& look() const { return look_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  KeyLook look_{Qt::lightGray, Qt::black, Qt::gray, Qt::blue, Qt::darkGray};
};

}  // namespace zivra
