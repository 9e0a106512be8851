// Text stays readable on light and dark palettes: the display at start, on the red of an
// error and on the white after it, keys in colours the user picked, and the About box, each
// as drawn. The backgrounds stay exactly the colours the calculator sets.
// With ZIVRA_SCREENSHOTS set to a folder, every drawn window is also saved there as a PNG.
#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <functional>

#include "QtTestSupport.h"
#include "app/KeyTable.h"
#include "platform/common/Contrast.h"
#include "platform/qt/Look.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

namespace {

// A dark palette as KDE's Breeze Dark colour scheme sets it: light text on dark grey.
QPalette darkPalette() {
  QPalette p;
  const QColor window(0x31, 0x36, 0x3B), base(0x23, 0x26, 0x29), text(0xEF, 0xF0, 0xF1);
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    p.setColor(group, QPalette::Window, window);
    p.setColor(group, QPalette::WindowText, text);
    p.setColor(group, QPalette::Base, base);
    p.setColor(group, QPalette::AlternateBase, window);
    p.setColor(group, QPalette::Text, text);
    p.setColor(group, QPalette::Button, window);
    p.setColor(group, QPalette::ButtonText, text);
    p.setColor(group, QPalette::Light, QColor(0x47, 0x4D, 0x54));
    p.setColor(group, QPalette::Midlight, QColor(0x3C, 0x41, 0x47));
    p.setColor(group, QPalette::Mid, QColor(0x26, 0x29, 0x2C));
    p.setColor(group, QPalette::Dark, QColor(0x1B, 0x1E, 0x20));
    p.setColor(group, QPalette::Shadow, QColor(0x0F, 0x10, 0x11));
    p.setColor(group, QPalette::Highlight, QColor(0x3D, 0xAE, 0xE9));
    p.setColor(group, QPalette::HighlightedText, text);
  }
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x6E, 0x71, 0x75));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(0x6E, 0x71, 0x75));
  return p;
}

double contrast(const QColor& a, const QColor& b) {
  return zivra::contrastRatio(zivra::toColour(a), zivra::toColour(b));
}

// The strongest contrast of any pixel in the area against the background: the colour that
// the text's solid strokes are drawn in.
double textContrast(const QImage& image, const QRect& area, const QColor& background) {
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, contrast(QColor::fromRgb(image.pixel(x, y)), background));
    }
  }
  return best;
}

}  // namespace

class ReadableTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;
  std::unique_ptr<Calculator> calc_;
  QPalette original_;

  Calculator& calc() { return *calc_; }

  void usePalette(const QString& name) {
    QApplication::setPalette(name == QLatin1String("dark") ? darkPalette() : original_);
    calc_ = std::make_unique<Calculator>();
    QVERIFY(calc().open());
  }

  // Saves a picture of the widget when screenshots are asked for.
  static void keep(QWidget* widget, const QString& name) {
    const QString folder = qEnvironmentVariable("ZIVRA_SCREENSHOTS");
    if (folder.isEmpty()) return;
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QVERIFY(widget->grab().save(QStringLiteral("%1/%2-%3.png").arg(folder, tag, name)));
  }

  // The text of a widget, as drawn, against the background at a point where no text is.
  static void checkReadable(QWidget* widget, QPoint backgroundAt, const QColor& expectedBack) {
    const QImage image = widget->grab().toImage();
    const QColor back = QColor::fromRgb(image.pixel(backgroundAt));
    if (expectedBack.isValid()) QCOMPARE(back.rgb(), expectedBack.rgb());
    const QRect inside = image.rect().adjusted(3, 3, -3, -3);
    const double best = textContrast(image, inside, back);
    QVERIFY2(best >= zivra::kMinimumTextContrast,
             qPrintable(QStringLiteral("%1: text contrasts only %2 : 1 with %3")
                            .arg(widget->objectName())
                            .arg(best, 0, 'f', 2)
                            .arg(back.name())));
  }

  void palettes() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << QStringLiteral("light");
    QTest::newRow("dark") << QStringLiteral("dark");
  }

 private Q_SLOTS:
  void initTestCase() { original_ = QApplication::palette(); }

  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
    watchdog_->expect(QStringLiteral("frmOm"));
  }

  void cleanup() {
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    if (calc_) QVERIFY(!calc().platform.failure());
    calc_.reset();
    watchdog_.reset();
    settings_.reset();
    QApplication::setPalette(original_);
  }

  void displayAtStartErrorAndAfter_data() { palettes(); }
  void displayAtStartErrorAndAfter() {
    QFETCH(QString, palette);
    usePalette(palette);
    for (Qt::Key k : {Qt::Key_7, Qt::Key_8, Qt::Key_9}) calc().type(k);
    // Right-aligned: the left edge shows the background alone.
    const QPoint left(4, calc().display()->height() / 2);
    checkReadable(calc().display(), left,
                  QApplication::palette().color(QPalette::Active, QPalette::Base));
    checkReadable(calc().strip(), QPoint(calc().strip()->width() - 4, 4), QColor());
    keep(calc().window(), QStringLiteral("start"));

    calc().type(Qt::Key_Slash, Qt::KeypadModifier);
    calc().type(Qt::Key_0);
    calc().type(Qt::Key_Return);
    QCOMPARE(calc().display()->text(), QStringLiteral("Error"));
    checkReadable(calc().display(), left, QColor(255, 0, 0));
    keep(calc().window(), QStringLiteral("error"));

    for (Qt::Key k : {Qt::Key_7, Qt::Key_8, Qt::Key_9}) calc().type(k);
    checkReadable(calc().display(), left, QColor(255, 255, 255));
    keep(calc().window(), QStringLiteral("after-error"));
  }

  void keysInTheUsersColours_data() { palettes(); }
  void keysInTheUsersColours() {
    QFETCH(QString, palette);
    usePalette(palette);
    calc().type(Qt::Key_1);  // enables the operator keys
    calc().platform.colourAnswer = QColor(0, 0, 128);
    calc().choose(QStringLiteral("menBakgrund(1)"));
    calc().platform.colourAnswer = QColor(255, 255, 0);
    calc().choose(QStringLiteral("menBakgrund(2)"));
    calc().platform.colourAnswer = QColor(128, 128, 128);
    calc().choose(QStringLiteral("menBakgrund(0)"));
    checkReadable(calc().key(7), QPoint(4, 4), QColor(0, 0, 128));
    checkReadable(calc().key(zivra::kKeyAdd), QPoint(4, 4), QColor(255, 255, 0));
    // The window colour shows round the keys; the strip keeps its own colours.
    QCOMPARE(zivra::qttest::pixelAt(calc().client(), QPoint(2, 2)), QColor(128, 128, 128));
    keep(calc().window(), QStringLiteral("user-colours"));
  }

  void followsAThemeSwitch() {
    usePalette(QStringLiteral("light"));
    for (Qt::Key k : {Qt::Key_7, Qt::Key_8, Qt::Key_9}) calc().type(k);
    // The desktop turns dark while the calculator is open.
    QApplication::setPalette(darkPalette());
    QCoreApplication::processEvents();
    const QPoint left(4, calc().display()->height() / 2);
    checkReadable(calc().display(), left, darkPalette().color(QPalette::Active, QPalette::Base));
    checkReadable(calc().key(7), QPoint(4, 4),
                  darkPalette().color(QPalette::Active, QPalette::Button));
    // The white after an error is the calculator's own colour, and stays white.
    calc().type(Qt::Key_Slash, Qt::KeypadModifier);
    calc().type(Qt::Key_0);
    calc().type(Qt::Key_Return);
    calc().type(Qt::Key_1);
    QApplication::setPalette(original_);
    QCoreApplication::processEvents();
    checkReadable(calc().display(), left, QColor(255, 255, 255));
    checkReadable(calc().key(7), QPoint(4, 4), original_.color(QPalette::Active, QPalette::Button));
  }

  void aboutBoxLabels_data() { palettes(); }
  void aboutBoxLabels() {
    QFETCH(QString, palette);
    usePalette(palette);
    QStringList checked;
    QTimer::singleShot(0, this, [&] {
      auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!dialog || !QTest::qWaitForWindowExposed(dialog)) return;
      for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblDisclaimer"}) {
        auto* label = dialog->findChild<QLabel*>(QString::fromLatin1(name));
        if (!label) continue;
        checkReadable(label, QPoint(label->width() - 2, label->height() - 2), QColor());
        if (QTest::currentTestFailed()) break;
        checked << label->objectName();
      }
      keep(dialog, QStringLiteral("about"));
      dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    calc().choose(QStringLiteral("menOmMiniraeknare"));
    QCOMPARE(checked.size(), 4);
  }
};

ZIVRA_QT_TEST_MAIN(ReadableTest)
#include "readable_test.moc"
