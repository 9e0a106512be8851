// The floor for a Qt Widgets calculator: a window with the widgets Zivra shows (a menu bar
// with the same menus, two read-only line edits, 18 push buttons) and nothing else, laid out
// as Zivra lays them out at 16 points. The start-up benchmark measures Zivra against it.
//
//   minimal_qt [--phases]
//
// --phases prints where the floor's CPU time goes, in milliseconds of the process's CPU clock
// (which starts at exec, so the first figure is the dynamic loader's work before main), and
// ends after the first paint.
#include <time.h>

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstring>

namespace {

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Prints each phase's CPU time once the window has painted, then ends the program.
class Phases : public QObject {
 public:
  void mark(const char* phase) {
    const double now = cpuMs();
    std::printf("%-34s %6.1f ms\n", phase, now - last_);
    last_ = now;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !painted_) {
      painted_ = true;
      QMetaObject::invokeMethod(
          this,
          [this] {
            mark("show, expose and first paint");
            std::printf("%-34s %6.1f ms\n", "total", cpuMs());
            QApplication::quit();
          },
          Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  double last_ = 0;
  bool painted_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
  const bool phases = argc > 1 && std::strcmp(argv[1], "--phases") == 0;
  Phases meter;
  if (phases) meter.mark("loader, before main");
  QApplication app(argc, argv);
  if (phases) {
    meter.mark("QApplication (display, plugins)");
    // The first text measured loads the font database and the default font.
    std::printf("%-34s %6d px\n", "(default font line)",
                QFontMetrics(QApplication::font()).height());
    meter.mark("font database, first font");
  }
  QWidget window;
  window.setWindowTitle(QStringLiteral("Miniräknare"));

  auto* bar = new QMenuBar(&window);
  QMenu* arkiv = bar->addMenu(QStringLiteral("&Arkiv"));
  arkiv->addAction(QStringLiteral("&Avsluta"));
  QMenu* settings = bar->addMenu(QStringLiteral("&Inställning"));
  QMenu* colours = settings->addMenu(QStringLiteral("&Bakgrundsfärg"));
  for (const char* item : {"&Räknare...", "&Sifferknappar...", "&Operatorknappar...", "&Återställ"})
    colours->addAction(QString::fromUtf8(item));
  QMenu* sizes = settings->addMenu(QStringLiteral("&Teckenstorlek"));
  for (const char* item :
       {"&Liten", "&Mellan", "&Stor", "&Extra stor", "&Öka ett steg", "&Minska ett steg"})
    sizes->addAction(QString::fromUtf8(item));
  settings->addMenu(QStringLiteral("&Visa"))->addAction(QString::fromUtf8("&Pågående beräkning"));
  bar->addMenu(QStringLiteral("&Om"))->addAction(QString::fromUtf8("&Om Miniräknare..."));
  const int barHeight = bar->sizeHint().height();
  bar->setGeometry(0, 0, 220, barHeight);

  // Pixel places of Zivra's design at 16 points: keys of 33 pixels on a 40-pixel grid.
  auto* display = new QLineEdit(&window);
  display->setReadOnly(true);
  display->setAlignment(Qt::AlignRight);
  display->setGeometry(8, barHeight + 8, 204, 30);
  const char* captions[] = {"7", "8", "9", "+", "C", "4", "5", "6", "-",
                            "<", "1", "2", "3", "*", "0", ",", "=", "/"};
  int i = 0;
  for (const char* caption : captions) {
    auto* key = new QPushButton(QString::fromLatin1(caption), &window);
    const int row = i < 5 ? 0 : i < 10 ? 1 : i < 14 ? 2 : 3;
    const int column = i < 5 ? i : i < 10 ? i - 5 : i < 14 ? i - 10 : i - 14;
    key->setGeometry(8 + 40 * column, barHeight + 48 + 40 * row, 33, 33);
    ++i;
  }
  auto* strip = new QLineEdit(&window);
  strip->setReadOnly(true);
  strip->setGeometry(8, barHeight + 48 + 160, 204, 24);
  window.setFixedSize(220, barHeight + 48 + 160 + 32);
  if (phases) {
    meter.mark("widgets built and laid out");
    window.installEventFilter(&meter);
  }
  window.show();
  return QApplication::exec();
}
