// How the forms look to screen readers: each control's Swedish name and description from its
// definition, the main window as a frame, the frames inside it as panels, lines as separators,
// and the read-only displays as text that can be read but not edited.
#pragma once

#include <QLineEdit>

#include "platform/FormDef.h"

class QWidget;

namespace zivra {

// A text box that only the program writes: read-only text to assistive technology, which
// Qt's own line edit reports as editable even when it is read-only.
class ReadOnlyLineEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit ReadOnlyLineEdit(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }
};

// Gives the widget its accessible name and description where the definition has them, and a
// frame control its role of a panel.
void describeForScreenReaders(QWidget* widget, const ControlDef& def);
// Marks a form's top-level window, which assistive technology then sees as a frame.
void markFormWindow(QWidget* window);
// Teaches Qt's accessibility the kinds above; safe to call more than once.
void installAccessibleRoles();

}  // namespace zivra
