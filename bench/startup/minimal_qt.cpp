// The floor for a Qt Widgets calculator: a window with the widgets Zivra shows (a menu bar
// with the same menus, two read-only line edits, 18 push buttons) and nothing else, laid out
// as Zivra lays them out at 16 points. The start-up benchmark measures Zivra against it.
#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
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
  window.show();
  return QApplication::exec();
}
