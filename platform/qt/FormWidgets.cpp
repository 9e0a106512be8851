/*
 * Routes a form's close, key and move events to callbacks, and draws single lines. FormWatcher
 * filters both the widget and its native window, where key presses arrive before the widgets get
 * them.
 */
#include "platform/qt/FormWidgets.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QWindow>

namespace zivra {

void FormDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Accepted and dropped here, since QDialog would answer Escape with reject().
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FormDialog::reject() {
  if (onReject) onReject();
}

void LineWidget::setLine(QPoint from, QPoint to, const QColor& colour, int width) {
  from_ = from;
  to_ = to;
  colour_ = colour;
  width_ = width;
  update();
}

void LineWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QPen pen(colour_);
  pen.setWidth(width_);
  // Flat ends stop at the end points; a pen's default square cap would add half the width beyond
  // each.
  pen.setCapStyle(Qt::FlatCap);
  painter.setPen(pen);
  painter.drawLine(from_, to_);
}

FormWatcher::FormWatcher(QWidget* window) : QObject(window), window_(window) {
  window->installEventFilter(this);
}

void FormWatcher::watchNativeWindow() {
  QWindow* native = window_ ? window_->windowHandle() : nullptr;
  // The handle is null until the native window exists; WinIdChange brings another call.
  if (!native || native == native_) return;
  if (native_) native_->removeEventFilter(this);
  native_ = native;
  native->installEventFilter(this);
}

bool FormWatcher::eventFilter(QObject* watched, QEvent* event) {
  if (watched == native_ && event->type() == QEvent::KeyPress) {
    // True from the handler keeps the key from the widgets; with no handler it goes on to them.
    return onKeyPress && onKeyPress(static_cast<QKeyEvent*>(event));
  }
  if (watched == window_) {
    switch (event->type()) {
      case QEvent::Close:
        // The backend unloads the form itself; Qt must not hide it behind the handler's back.
        event->ignore();
        if (onClose) onClose();
        return true;
      case QEvent::Move:
        // Spontaneous moves come from the window system; the program's own move() is not reported.
        if (event->spontaneous() && onMovedBySystem) onMovedBySystem(window_->pos());
        break;
      case QEvent::WinIdChange: watchNativeWindow(); break;
      default: break;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zivra
