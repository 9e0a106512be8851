// The widgets that a form definition needs beyond Qt's own: the dialog of a modal form, a
// line, and the watcher through which a form's window reports key presses, closing and
// moves to the backend.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <functional>

class QKeyEvent;

namespace zivra {

// A modal form's window. What Esc does is the form model's, decided as the key reaches the
// native window; QDialog must not close the form on its own. Closing goes through onReject.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  explicit FormDialog(QWidget* owner) : QDialog(owner) {}
  std::function<void()> onReject;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void reject() override;
};

// A straight line between two points of its own area, in a colour and pen width.
class LineWidget : public QWidget {
  Q_OBJECT

 public:
  explicit LineWidget(QWidget* parent) : QWidget(parent) {}
  void setLine(QPoint from, QPoint to, const QColor& colour, int width);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPoint from_, to_;
  QColor colour_;
  int width_ = 1;
};

// Watches one form's window. Key presses are seen on the native window, before Qt hands them
// to the focused widget, which is chosen only afterwards: a focus moved by the handler takes
// the key. Returning true from onKeyPress swallows the key.
class FormWatcher : public QObject {
  Q_OBJECT

 public:
  explicit FormWatcher(QWidget* window);
  // Call once the window has its native window (after create or show).
  void watchNativeWindow();

  std::function<bool(QKeyEvent*)> onKeyPress;
  std::function<void()> onClose;
  std::function<void(QPoint)> onMovedBySystem;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> window_;
  QPointer<QObject> native_;
};

}  // namespace zivra
