// Key-to-paint latency and CPU per key in the real Qt window: the Zivra window opens on the X
// display and a second thread types the engine benchmarks' key mix on it with XTest, one key
// after the repaint of the one before. Per key it takes the time from the key press's arrival
// in the program (its X event read off the connection) to the end of the first repaint after
// it, and the process's CPU time over the whole run, repaints included, less the typing
// thread's own.
//
//   zivra_key_latency [--keys N] [--points 16..48] [--floor]
//
// --floor types on the floor for any Qt calculator instead: a bare window of two read-only
// line edits, the display in the font size asked for, that takes each key's text into both
// and does nothing else; what Zivra costs per key beyond it is Zivra's own.
//
// Prints one line: points, keys, keys repainted, p50 and p99 and max in microseconds, CPU
// microseconds per key.
#include <sys/resource.h>
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/KeyTable.h"
#include "app/Version.h"
#include "app/frmZivra.h"
#include "bench/KeyMix.h"
#include "bench/keys/XTyping.h"
#include "platform/qt/QtPlatform.h"

namespace {

using Clock = std::chrono::steady_clock;

// What the main thread tells the typing thread: the key's repaint is done.
struct Handshake {
  std::mutex mutex;
  std::condition_variable changed;
  int painted = 0;  // keys whose repaint has ended
};

class Measure : public QAbstractNativeEventFilter {
 public:
  explicit Measure(Handshake& h) : handshake_(h) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* e = static_cast<const xcb_generic_event_t*>(message);
    if ((e->response_type & 0x7f) == XCB_KEY_PRESS && !waiting_ && counting) {
      arrival_ = Clock::now();
      waiting_ = true;
    }
    return false;
  }

  // The end of a top-level window's repaint.
  void repainted() {
    if (!waiting_) return;
    waiting_ = false;
    latencies.push_back(std::chrono::duration<double, std::micro>(Clock::now() - arrival_).count());
    {
      std::lock_guard lock(handshake_.mutex);
      ++handshake_.painted;
    }
    handshake_.changed.notify_one();
  }

  // A key that caused no repaint (a key the calculator ignores): its wait is given up.
  void noRepaint() { waiting_ = false; }

  bool counting = false;
  std::vector<double> latencies;

 private:
  Handshake& handshake_;
  Clock::time_point arrival_;
  bool waiting_ = false;
};

class MeasuringApplication : public QApplication {
 public:
  using QApplication::QApplication;
  Measure* measure = nullptr;

  bool notify(QObject* receiver, QEvent* event) override {
    const bool result = QApplication::notify(receiver, event);
    if (event->type() == QEvent::UpdateRequest && measure && receiver->isWidgetType() &&
        static_cast<QWidget*>(receiver)->isWindow())
      measure->repainted();
    return result;
  }
};

// The floor: each key's text goes to the end of the display and the strip, Delete clears them.
class FloorWindow : public QWidget {
 public:
  explicit FloorWindow(int points) {
    display_ = new QLineEdit(this);
    strip_ = new QLineEdit(this);
    for (QLineEdit* box : {display_, strip_}) {
      box->setReadOnly(true);
      box->setFocusPolicy(Qt::NoFocus);
      box->setAlignment(Qt::AlignRight);
    }
    QFont font = display_->font();
    font.setPointSize(points);
    display_->setFont(font);
    const int height = QFontMetrics(font).height() + 8;
    display_->setGeometry(8, 8, 12 * points, height);
    strip_->setGeometry(8, height + 16, 12 * points, 24);
    setFixedSize(12 * points + 16, height + 48);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Delete || display_->text().size() >= 12) {
      display_->clear();
      strip_->clear();
    }
    display_->setText(display_->text() + event->text());
    strip_->setText(strip_->text() + event->text());
  }

 private:
  QLineEdit* display_;
  QLineEdit* strip_;
};

double cpuMicros(int who) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e6 +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec);
}

}  // namespace

int main(int argc, char* argv[]) {
  int keys = 10000;
  int points = 16;
  bool floor = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--floor") floor = true;
    if (a == "--keys" && i + 1 < argc) keys = std::atoi(argv[++i]);
    if (a == "--points" && i + 1 < argc) points = std::atoi(argv[++i]);
  }
  // The window at the font size asked for, from settings of its own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QFile settings(QDir(config.path()).filePath(QStringLiteral("VELMO Zivra.conf")));
  if (!settings.open(QIODevice::WriteOnly)) return 1;
  settings.write(QStringLiteral("[Licenser]\nTStrl=%1\n").arg(points).toUtf8());
  settings.close();

  MeasuringApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  Handshake handshake;
  Measure measure(handshake);
  app.measure = &measure;
  app.installNativeEventFilter(&measure);

  zivra::QtPlatform platform{std::string(zivra::kAppTitle)};
  zivra::frmZivra form(platform);
  FloorWindow floorWindow(points);
  if (floor) {
    floorWindow.show();
    floorWindow.activateWindow();
  } else {
    platform.open(zivra::frmZivra::definition(), form);
  }

  const std::vector<int> mix = zivra::bench::keyMixIndices();
  double cpuStart = 0;
  double typistCpu = 0;
  std::thread typist([&] {
    zivra::bench::XTyping typing;
    if (!typing.open()) {
      std::fputs("zivra_key_latency: cannot open the display\n", stderr);
      std::exit(2);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // shown and focused
    QMetaObject::invokeMethod(
        &app,
        [&] {
          cpuStart = cpuMicros(RUSAGE_SELF);
          measure.counting = true;
        },
        Qt::BlockingQueuedConnection);
    for (int n = 0; n < keys; ++n) {
      std::unique_lock lock(handshake.mutex);
      const int before = handshake.painted;
      lock.unlock();
      typing.type(mix[static_cast<std::size_t>(n) % mix.size()]);
      lock.lock();
      if (!handshake.changed.wait_for(lock, std::chrono::milliseconds(30),
                                      [&] { return handshake.painted > before; })) {
        lock.unlock();
        QMetaObject::invokeMethod(
            &app, [&] { measure.noRepaint(); }, Qt::BlockingQueuedConnection);
      }
    }
    typistCpu = cpuMicros(RUSAGE_THREAD);
    QMetaObject::invokeMethod(
        &app, [] { QApplication::quit(); }, Qt::QueuedConnection);
  });
  QApplication::exec();
  typist.join();
  // The process's CPU time, all of Qt's threads, but not the typing thread's.
  const double cpu = cpuMicros(RUSAGE_SELF) - cpuStart - typistCpu;
  measure.counting = false;

  std::vector<double> l = measure.latencies;
  if (l.empty()) {
    std::fputs("zivra_key_latency: no key caused a repaint\n", stderr);
    return 1;
  }
  std::sort(l.begin(), l.end());
  auto pct = [&](double p) {
    return l[std::min(l.size() - 1, static_cast<std::size_t>(p * static_cast<double>(l.size())))];
  };
  std::printf("%d %d %zu %.0f %.0f %.0f %.1f\n", points, keys, l.size(), pct(0.5), pct(0.99),
              l.back(), cpu / keys);
  if (!floor) platform.unload(zivra::Control{zivra::frmZivra::definition().name});
  return 0;
}
