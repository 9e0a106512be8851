/*
 * Measures the window as designed, then rebuilds its sizes and positions from those figures for a
 * chosen font size. SparaOriginal has to run before the first AendraStorlek, which overwrites the
 * controls it reads. Since each layout starts from the design figures and not from the current
 * ones, rounding does not build up over repeated changes. The two menu functions share the item
 * table: one turns an item into a size, the other decides which items can be chosen.
 */
#include "app/appearance/Layout.h"

#include <array>
#include <cmath>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
std::int32_t wholeTwips(float v) {
  return static_cast<std::int32_t>(std::nearbyint(v));
}

// Design length D scaled to size s: the product as a 32-bit integer, the quotient in double,
// kept as a single-precision length with its fraction.
float scaled(std::int32_t design, std::int32_t size, std::int32_t designSize) {
  // The product must fit 32 bits, which at size 48 allows design lengths up to 44739242, and
  // designSize must not be 0. A length of 735 at size 24 from a design size of 16 is 17640 / 16 =
  // 1102.5.
  const std::int32_t product = size * design;
  return static_cast<float>(static_cast<double>(product) / static_cast<double>(designSize));
}

}  // namespace

DesignMetrics SparaOriginal(const Platform& p) {
  DesignMetrics d;
  // Key 0 stands for all the keys, in width here and in colour below.
  d.OrigKnappBredd = wholeTwips(p.metric(key(0), Metric::Width));
  d.OrigTextBredd = wholeTwips(p.metric(kTxtZivra, Metric::Width));
  d.OrigTextHoejd = wholeTwips(p.metric(kTxtZivra, Metric::Height));
  d.OrigResultatBredd = wholeTwips(p.metric(kTxtResultat, Metric::Width));
  d.OrigResultatHoejd = wholeTwips(p.metric(kTxtResultat, Metric::Height));
  d.Marginal = wholeTwips(p.metric(kFraText, Metric::Top));
  // 15.75 points become 16, so that size 16 reproduces the design exactly.
  d.OrigTeckenstorlek = static_cast<std::int32_t>(std::nearbyint(p.fontSize(kTxtZivra)));
  d.OrigBakgrund = p.backColor(kForm);
  d.OrigKnappBakgrund = p.backColor(key(0));
  return d;
}

void AendraStorlek(Platform& p, const DesignMetrics& o, std::int32_t size) {
  // Sums are formed in double and narrowed to float only when stored.
  auto get = [&](Control c, Metric m) { return static_cast<double>(p.metric(c, m)); };
  auto set = [&](Control c, Metric m, double v) { p.setMetric(c, m, static_cast<float>(v)); };
  const auto scale = [&](std::int32_t design) { return scaled(design, size, o.OrigTeckenstorlek); };

  p.setFontSize(kTxtZivra, size);
  p.setFontSize(kTxtResultat, size);
  for (int i = 0; i < kKeyCount; ++i) p.setFontSize(key(i), size);

  p.setMetric(kTxtZivra, Metric::Width, scale(o.OrigTextBredd));
  // Read back from the display, so that the frame matches the width the control really holds.
  p.setMetric(kFraText, Metric::Width, p.metric(kTxtZivra, Metric::Width));
  p.setMetric(kTxtZivra, Metric::Height, scale(o.OrigTextHoejd));
  p.setMetric(kFraText, Metric::Height, p.metric(kTxtZivra, Metric::Height));
  // The margin keeps its design width at every size.
  p.setMetric(kFraText, Metric::Left, static_cast<float>(o.Marginal));

  p.setMetric(kTxtResultat, Metric::Width, scale(o.OrigResultatBredd));
  p.setMetric(kFraResultat, Metric::Width, p.metric(kTxtResultat, Metric::Width));
  p.setMetric(kTxtResultat, Metric::Height, scale(o.OrigResultatHoejd));
  p.setMetric(kFraResultat, Metric::Height, p.metric(kTxtResultat, Metric::Height));

  // Has to precede the gap below, which is what five of the new widths leave over: a display of
  // 4000 with keys of 735 leaves 325, and a quarter of that rounds to 81.
  for (int i = 0; i < kKeyCount; ++i) {
    p.setMetric(key(i), Metric::Width, scale(o.OrigKnappBredd));
    p.setMetric(key(i), Metric::Height, p.metric(key(i), Metric::Width));
  }

  // Five keys and four gaps span the display; the gap is the one whole-number quantity.
  const std::int32_t g = static_cast<std::int32_t>(
      std::nearbyint((get(kTxtZivra, Metric::Width) - 5 * get(key(0), Metric::Width)) / 4));

  // Row 1 and column 1 are full: the first key of each row gives the row's top, the key of
  // row 1 above a key gives its left.
  const Control first = key(keyAt(1, 1));
  // The order matters, because a key reads positions set earlier in this same pass: row 3, column
  // 2 takes its top from row 3, column 1 and its left from row 1, column 2.
  for (int row = 1; row <= kGridRows; ++row) {
    for (int col = 1; col <= kGridColumns; ++col) {
      const int index = keyAt(row, col);
      // A negative index means that there is no key to place for this cell.
      if (index < 0) continue;
      const Control k = key(index);
      if (row == 1 && col == 1) {
        set(k, Metric::Top, get(kFraText, Metric::Height) + o.Marginal + g);
        set(k, Metric::Left, o.Marginal);
      } else if (row == 1) {
        set(k, Metric::Top, get(first, Metric::Top));
        set(k, Metric::Left,
            get(key(keyAt(1, col - 1)), Metric::Left) + get(first, Metric::Width) + g);
      } else if (col == 1) {
        set(k, Metric::Top,
            get(key(keyAt(row - 1, 1)), Metric::Top) + get(first, Metric::Height) + g);
        set(k, Metric::Left, get(first, Metric::Left));
      } else {
        set(k, Metric::Top, get(key(keyAt(row, 1)), Metric::Top));
        set(k, Metric::Left, get(key(keyAt(1, col)), Metric::Left));
      }
    }
  }

  set(kFraResultat, Metric::Top, get(key(0), Metric::Top) + get(key(0), Metric::Height) + g);

  const double t = p.twipsPerPixelY();
  const FrameMetrics frame = p.frameMetrics();
  const std::int32_t border = frame.border;
  set(kForm, Metric::Width, get(kFraText, Metric::Width) + 2 * o.Marginal + 2 * t * border);

  // The height counts four key rows and must follow any change to the grid. Four gaps lie above
  // the rows, one under the display and three between them; the strip adds a fifth gap and its own
  // height.
  const double k = get(key(0), Metric::Height);
  const double h = get(kFraText, Metric::Height);
  const double r = get(kFraResultat, Metric::Height);
  // Still in pixels until multiplied by t: a border of 4, a caption of 20 and a menu bar of 20
  // make 48, or 720 twips at 15 to the pixel.
  const std::int32_t bar = 2 * frame.border + frame.caption + frame.menuBar;
  const double n = t * bar;
  // The strip lies inside the window exactly when its menu item is checked.
  if (p.checked(kMenPaagaaende)) {
    set(kForm, Metric::Height, 4 * k + (2 * o.Marginal + 5 * g) + h + r + n);
  } else {
    set(kForm, Metric::Height, 4 * k + (2 * o.Marginal + 4 * g) + h + n);
  }
}

// An unknown index keeps the current size. A step is not held to the range here;
// enableFontSizeMenu does that by disabling the item at the limit.
std::int16_t fontSizeForMenu(int index, std::int16_t current) {
  if (index < 0 || index >= static_cast<int>(kFontSizeItems.size())) return current;
  const FontSizeItem& item = kFontSizeItems[static_cast<std::size_t>(index)];
  return item.size != 0 ? item.size : static_cast<std::int16_t>(current + item.step);
}

void enableFontSizeMenu(Platform& p, std::int16_t t) {
  for (std::size_t i = 0; i < kFontSizeItems.size(); ++i) {
    const FontSizeItem& item = kFontSizeItems[i];
    // At size 16 both the fixed 16 and the step down are off; at 25 every item is on.
    const bool on = item.size != 0  ? t != item.size
                    : item.step > 0 ? t < kMaxFontSize
                                    : t > kMinFontSize;
    p.setEnabled(Control{kMenTstrl, static_cast<int>(i)}, on);
  }
}

}  // namespace zivra
