// A display that only the program writes, whose font's line may be taller than the box, as
// the strip's is: it takes the display's font size in a box scaled from its own, smaller design
// height.
#pragma once

#include "platform/qt/Accessibility.h"

namespace zivra {

// No Q_OBJECT of its own: to Qt's meta-object system, and so to assistive technology, it is
// the read-only line edit it extends.
class FittedLineEdit : public ReadOnlyLineEdit {
 public:
  using ReadOnlyLineEdit::ReadOnlyLineEdit;

 protected:
  // When the font's whole line does not fit inside the border, the box draws its text itself;
  // otherwise it draws as any line edit.
  void paintEvent(QPaintEvent* event) override;
  // The text's area as paintEvent draws it.
  QRect textArea() const override;
};

}  // namespace zivra
