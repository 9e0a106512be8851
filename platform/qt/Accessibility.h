// How the forms look to screen readers: each control's Swedish name and description from its
// definition, the main window as a frame, the frames inside it as panels, lines as separators,
// and the read-only displays as text that can be read but not edited.
#pragma once

#include <QFont>
#include <QLineEdit>
#include <QRect>

#include "platform/FormDef.h"

class QWidget;

namespace zivra {

// A text box that only the program writes: read-only text to assistive technology, which
// Qt's own line edit reports as editable even when it is read-only.
class ReadOnlyLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyLineEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

  // Where the character at this offset of the text shown stands, in the box's coordinates;
  // empty past the end. A screen reader's review of the screen finds the text by these places.
  QRect characterRect(int offset) const;

 protected:
  // The area the text is laid out in, as a line edit lays it out: the style's contents less
  // the text margins and the line edit's own small margin at either side.
  virtual QRect textArea() const;
  // The font the text is drawn in: the box's own, unless the box draws its text itself.
  virtual QFont shownFont() const { return font(); }
};

// What makes Orca speak a text while the focus is on a key. Orca (43, as in Debian 12) speaks
// a text change only of the focused object, and Qt 6.4 has no AT-SPI announcement; what Orca
// does speak unasked is a notification that appears. This is one, an accessible object only
// (a pixel that draws nothing and takes no input) on a form's client area, shown again with
// each text it is given, once the input being handled is done, so that a focus move on the way
// does not cut the text off.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  // The client area's announcer, made on first use; owned by the client area.
  static Announcer& of(QWidget* client);
  // Has the text spoken when the input being handled is done; of several texts in one input,
  // the last.
  void say(const QString& text);

 private:
  explicit Announcer(QWidget* client);
  void announceLatest();

  QString latest_;
  bool pending_ = false;
};

// Gives the widget its accessible name and description where the definition has them, and a
// frame control its role of a panel.
void describeForScreenReaders(QWidget* widget, const ControlDef& def);
// Marks a form's top-level window, which assistive technology then sees as a frame.
void markFormWindow(QWidget* window);
// Teaches Qt's accessibility the kinds above; safe to call more than once.
void installAccessibleRoles();

}  // namespace zivra
