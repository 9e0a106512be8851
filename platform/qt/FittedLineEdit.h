// A display that only the program writes. It draws its own sunk border in the colours it is
// given, as a style sheet for them would, without Qt's style-sheet machinery. Its font's line
// may be taller than the box, as the strip's is: it takes the display's font size in a box
// scaled from its own, smaller design height. Such a box draws its text in the same face made
// just small enough that everything the strip shows, from the digits' tops to the comma's tail
// and the descenders of g, j and p, stands whole inside the border.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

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
  // When the font's whole line does not fit inside the border, the box draws its text itself,
  // in shownFont(); otherwise it draws as any line edit. The border goes on top.
  void paintEvent(QPaintEvent* event) override;
  // The text's area as paintEvent draws it.
  QRect textArea() const override;
  // The font the text is drawn in: the box's own, or, where the box draws its text itself and
  // the text's reach is taller than the area inside the border, the same face fitted to it.
  QFont shownFont() const override;

 private:
  // Whether the font's whole line fits inside the border, so that the box draws as a line edit.
  bool lineFits() const;

  // The font the box draws its own text in, fitted to the area inside the border, and the rows
  // of the screen's pixels that the text's ink takes, from its top to its bottom, counted from
  // the baseline; worked out again when the font, the height or the scale changes.
  struct Fit {
    QString key;
    QFont font;
    int top = 0;
    int bottom = 0;
  };
  const Fit& fit() const;

  QColor border_{Qt::gray};
  mutable Fit fit_;
};

}  // namespace zivra
