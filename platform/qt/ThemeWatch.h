// The desktop's theme changing while a form is open (light to dark, say): the colours that
// stand for the system's (a key's button face, the display's window colour) and the text
// colours chosen against them are resolved from the palette when drawn, so they are drawn anew.
#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <utility>

namespace zivra {

class ThemeWatch : public QObject {
 public:
  // Watches the form's window, which Qt tells of every change of the application's palette.
  ThemeWatch(QWidget* window, std::function<void()> changed)
      : QObject(window), changed_(std::move(changed)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ApplicationPaletteChange && changed_) changed_();
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> changed_;
};

}  // namespace zivra
