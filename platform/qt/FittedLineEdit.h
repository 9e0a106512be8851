// A display that only the program writes. It draws its own sunk border in the colours it is
// given, as a style sheet for them would, without Qt's style-sheet machinery. Its font's line
// may be taller than the box, as the strip's is: it takes the display's font size in a box
// scaled from its own, smaller design height.
#pragma once

#include <QColor>

#include "platform/qt/Accessibility.h"

namespace zivra {

struct TextBoxLook {
  QColor back;    // the box, edge to edge
  QColor text;    // the text
  QColor border;  // the sunk border, lit below and to the right
};

// No Q_OBJECT of its own: to Qt's meta-object system, and so to assistive technology, it is
// the read-only line edit it extends.
class FittedLineEdit : public ReadOnlyLineEdit {
 public:
  explicit FittedLineEdit(QWidget* parent);

  void setLook(const TextBoxLook& look);

 protected:
  // When the font's whole line does not fit inside the border, the box draws its text itself;
  // otherwise it draws as any line edit. The border goes on top.
  void paintEvent(QPaintEvent* event) override;
  // The text's area as paintEvent draws it.
  QRect textArea() const override;

 private:
  QColor border_{Qt::gray};
};

}  // namespace zivra
