// Closing the window, and so saving its settings, when the process is asked to end: a
// session that logs out, a service manager or Ctrl+C in a terminal sends a signal rather than
// closing the window.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace zivra {

class Termination : public QObject {
 public:
  // Calls `close` on the event loop's thread each time SIGTERM, SIGINT or SIGHUP arrives,
  // from the moment the first window is shown on.
  explicit Termination(std::function<void()> close, QObject* parent = nullptr);
  ~Termination() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> close_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace zivra
