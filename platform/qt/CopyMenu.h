// The context menu of a display: an item that puts the display's text, exactly as shown, on
// the clipboard, and one that pastes into the form. A display lets no mouse input through (only
// the program writes it), so the menu is asked for on the form's client area, over the display.
#pragma once

#include <QLineEdit>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace zivra {

class CopyMenus : public QObject {
  Q_OBJECT

 public:
  // The menus of the text boxes on this client area; one object for each client area.
  static CopyMenus& of(QWidget* client);
  // Gives the text box a menu with an item of this caption that copies its text ("&" marks the
  // access letter, a tab comes before the shortcut shown) and, where the paste caption is not
  // empty, an item that runs the paste.
  void add(QLineEdit* box, const QString& copyCaption, const QString& pasteCaption,
           std::function<void()> paste);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  explicit CopyMenus(QWidget* client);
  QWidget* client_;
  struct Box {
    QPointer<QLineEdit> box;
    QString copyCaption, pasteCaption;
    std::function<void()> paste;
  };
  std::vector<Box> boxes_;
};

}  // namespace zivra
