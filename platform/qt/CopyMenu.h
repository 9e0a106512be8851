// The context menu of a display: one item that puts the display's text, exactly as shown, on
// the clipboard. A display lets no mouse input through (only the program writes it), so the
// menu is asked for on the form's client area, over the display.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <utility>
#include <vector>

class QWidget;

namespace zivra {

class CopyMenus : public QObject {
  Q_OBJECT

 public:
  // The menus of the text boxes on this client area; one object for each client area.
  static CopyMenus& of(QWidget* client);
  // Gives the text box a menu with one item of this caption ("&" marks the access letter).
  void add(QLineEdit* box, const QString& caption);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CopyMenus(QWidget* client);
  QWidget* client_;
  std::vector<std::pair<QPointer<QLineEdit>, QString>> boxes_;
};

}  // namespace zivra
