#include "platform/qt/Termination.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <QWidget>
#include <csignal>

namespace zivra {
namespace {

// A signal handler may do next to nothing; it writes one byte that the event loop then reads.
int wakeFds[2] = {-1, -1};

void onSignal(int) {
  const char byte = 1;
  [[maybe_unused]] ssize_t n = ::write(wakeFds[0], &byte, 1);
}

}  // namespace

Termination::Termination(std::function<void()> close, QObject* parent)
    : QObject(parent), close_(std::move(close)) {
  // Close-on-exec: a program the calculator starts must not hold either end, where a byte it
  // wrote would close the calculator. Non-blocking, so that the handler never waits.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) return;
  notifier_ = new QSocketNotifier(wakeFds[1], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char byte;
    [[maybe_unused]] ssize_t n = ::read(wakeFds[1], &byte, 1);
    // Every request is passed on: a later one ends what the first left waiting for the user
    // (the message box that the settings could not be saved, say).
    close_();
  });
  // Taken over when the first window is shown; until then the signals keep ending the
  // process at once (ProcessStart.h). The show event comes inside show(), before the window
  // is mapped, so that whoever sees the window sees the signals taken over.
  QCoreApplication::instance()->installEventFilter(this);
}

bool Termination::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->isWindow()) {
    QCoreApplication::instance()->removeEventFilter(this);
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaction(sig, &action, nullptr);
  }
  return false;
}

Termination::~Termination() {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) std::signal(sig, SIG_DFL);
  for (int& fd : wakeFds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

}  // namespace zivra
