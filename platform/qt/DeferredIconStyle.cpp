#include "platform/qt/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace zivra {
namespace {

class DeferredIconEngine : public QIconEngine {
 public:
  DeferredIconEngine(const QStyle* base, QStyle::StandardPixmap which, const QWidget* widget)
      // QPointer holds no pointer to const; neither is changed through it.
      : base_(const_cast<QStyle*>(base)), which_(which), widget_(const_cast<QWidget*>(widget)) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    real().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().pixmap(size, mode, state);
  }
  // The size in device pixels, as QIcon asks for it.
  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    return real().pixmap(size / scale, scale, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return real().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return real().availableSizes(mode, state);
  }
  // Known before it is read: the styles have an icon for each of their standard pixmaps.
  bool isNull() override { return false; }
  QString key() const override { return QStringLiteral("DeferredIconEngine"); }
  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  QIcon real() {
    if (!read_) {
      read_ = true;
      if (base_) icon_ = base_->standardIcon(which_, nullptr, widget_);
    }
    return icon_;
  }

  // The style or the widget may go first: an icon read after that is read without them.
  QPointer<QStyle> base_;
  QStyle::StandardPixmap which_;
  QPointer<QWidget> widget_;
  bool read_ = false;
  QIcon icon_;
};

}  // namespace

QIcon DeferredIconStyle::standardIcon(StandardPixmap which, const QStyleOption* option,
                                      const QWidget* widget) const {
  // The one icon that the window asks for as it is made and may never draw; the others are
  // read when they are asked for, by windows that show them.
  if (which == SP_ToolBarHorizontalExtensionButton || which == SP_ToolBarVerticalExtensionButton) {
    return QIcon(new DeferredIconEngine(baseStyle(), which, widget));
  }
  return QProxyStyle::standardIcon(which, option, widget);
}

}  // namespace zivra
