// The strip's text stands whole in its box at every font size, on the real window: the digits,
// the comma's tail below the baseline and the descenders of g, j and p. The strip takes the
// display's font size in a box scaled from its own smaller design height, so its font's line
// is taller than the box. Run once per scale (QT_SCALE_FACTOR or a font resolution), the image
// read in the screen's own pixels.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStringList>
#include <QtTest>
#include <optional>

#include "QtTestSupport.h"
#include "app/frmZivraDef.h"
#include "platform/qt/Bevel.h"

namespace {

// The rows of a text's ink, top and bottom, in the image's pixels.
struct Rows {
  int top = 0;
  int bottom = 0;
  int height() const { return bottom - top + 1; }
};

// Ink: a pixel clearly darker than the box's light background (the text is black). A thin
// stroke at a small size, as the comma's tail, is smoothed to a mid grey.
bool ink(QRgb pixel) {
  return qGray(pixel) < 200;
}

std::optional<Rows> inkRows(const QImage& image, const QRect& area) {
  std::optional<Rows> rows;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    bool any = false;
    for (int x = area.left(); x <= area.right() && !any; ++x) any = ink(image.pixel(x, y));
    if (!any) continue;
    if (!rows) rows = Rows{y, y};
    rows->bottom = y;
  }
  return rows;
}

}  // namespace

class StripTextTest : public QObject {
  Q_OBJECT

  zivra::qttest::TempSettings settings_;
  std::unique_ptr<zivra::qttest::Calculator> calc_;

  zivra::qttest::Calculator& calc() { return *calc_; }

  QImage drawn(const QString& text) {
    calc().platform.setText(zivra::kTxtResultat, text.toStdString());
    return calc().strip()->grab().toImage();
  }

 private slots:
  void init() {
    calc_ = std::make_unique<zivra::qttest::Calculator>();
    QVERIFY(calc().open());
    calc().choose(QStringLiteral("menPaagaaende_beraekning"));  // the strip shows
  }
  void cleanup() { calc_.reset(); }

  void stripTextShowsWholeAtEverySize() {
    QLineEdit* strip = calc().strip();
    // What the run asks for: QT_SCALE_FACTOR, or a font resolution (QT_FONT_DPI, as Xft.dpi
    // gives on X11), from which Qt scales the whole window.
    const double scale = qEnvironmentVariableIsSet("ZIVRA_EXPECTED_SCALE")
                             ? qEnvironmentVariable("ZIVRA_EXPECTED_SCALE").toDouble()
                             : 1.0;
    QCOMPARE(strip->devicePixelRatioF(), scale);
    calc().choose(QStringLiteral("menTstrl(0)"));  // 16 points
    QStringList faults;
    for (int size = 16; size <= 48; ++size) {
      if (size > 16) calc().choose(QStringLiteral("menTstrl(4)"));  // one step up
      QCOMPARE(qRound(calc().platform.fontSize(zivra::kTxtResultat)), size);
      // The layout's lengths stay as they are: the box keeps its scaled design height.
      QCOMPARE(calc().platform.metric(zivra::kTxtResultat, zivra::Metric::Height),
               static_cast<float>(size * 285 / 16.0));
      QVERIFY(QFontMetrics(strip->font()).height() > strip->height());
      const QString at = QStringLiteral("%1 points at scale %2: ").arg(size).arg(scale);

      const QImage digits = drawn(QStringLiteral("0123456789"));
      const auto bevel = static_cast<int>(std::ceil(zivra::kBevelWidth * scale));
      const QRect area = digits.rect().adjusted(bevel, bevel, -bevel, -bevel);
      QVERIFY(qGray(digits.pixel(area.topLeft())) > 230);  // the light background
      const std::optional<Rows> figures = inkRows(digits, area);
      QVERIFY2(figures, qPrintable(at + QStringLiteral("no digits drawn")));
      // The digits are the text's main part: they fill most of the box's height.
      if (figures->height() < 0.6 * area.height()) {
        faults << at + QStringLiteral("digits %1 rows high in %2")
                           .arg(figures->height())
                           .arg(area.height());
      }
      const int baseline = figures->bottom;

      // Whole: no glyph runs into the edge of the area inside the border, where it would be
      // cut; the first and the last row there stay free of ink.
      for (const QString& text : {QStringLiteral("0123456789"), QStringLiteral("1,5*2"),
                                  QStringLiteral("Felaktig beräkning"), QStringLiteral("jjj ppp"),
                                  QStringLiteral("-1,234568E+07")}) {
        const std::optional<Rows> rows = inkRows(drawn(text), area);
        if (!rows) {
          faults << at + text + QStringLiteral(": nothing drawn");
        } else if (rows->top <= area.top() || rows->bottom >= area.bottom()) {
          faults << at + text +
                        QStringLiteral(
                            ": ink on rows %1 to %2, the area inside the border %3 "
                            "to %4")
                            .arg(rows->top)
                            .arg(rows->bottom)
                            .arg(area.top())
                            .arg(area.bottom());
        }
      }

      // The comma's tail reaches below the digits' baseline, and below a full stop in its
      // place: "1,5*2" does not look like "1.5*2".
      const std::optional<Rows> withComma = inkRows(drawn(QStringLiteral("1,5*2")), area);
      const std::optional<Rows> withStop = inkRows(drawn(QStringLiteral("1.5*2")), area);
      const double tail = std::max(1.0, 0.08 * figures->height());
      if (!withComma || !withStop || withComma->bottom - baseline < tail ||
          withComma->bottom - withStop->bottom < tail) {
        faults << at + QStringLiteral(
                           "the comma's tail does not show below the baseline %1: "
                           "lowest ink %2 with a comma, %3 with a full stop")
                           .arg(baseline)
                           .arg(withComma ? withComma->bottom : -1)
                           .arg(withStop ? withStop->bottom : -1);
      }

      // The g's of the error text, and j and p, go well below the baseline.
      for (const QString& text :
           {QStringLiteral("Felaktig beräkning"), QStringLiteral("jjj ppp")}) {
        const std::optional<Rows> rows = inkRows(drawn(text), area);
        if (!rows || rows->bottom - baseline < 0.15 * figures->height()) {
          faults << at + text + QStringLiteral(": its descenders do not show");
        }
      }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
  }
};

ZIVRA_QT_TEST_MAIN(StripTextTest)
#include "strip_text_test.moc"
