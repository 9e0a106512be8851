/*
 * Toggles the strip through the window's height alone, by the same amount that separates the two
 * heights in AendraStorlek, so a later resize agrees with it.
 */
#include "app/appearance/Strip.h"

#include <cmath>
#include <cstdint>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {

void menPaagaaende_beraekning_Click(Platform& p) {
  auto get = [&](Control c, Metric m) { return static_cast<double>(p.metric(c, m)); };
  // The gap between the first two key rows, as the keys stand now.
  const Control top = key(keyAt(1, 1));
  const Control below = key(keyAt(2, 1));
  const std::int32_t g = static_cast<std::int32_t>(
      std::nearbyint(get(below, Metric::Top) - get(top, Metric::Top) - get(top, Metric::Height)));
  const double h = get(kForm, Metric::Height);
  const double r = get(kFraResultat, Metric::Height);
  const bool shown = p.checked(kMenPaagaaende);
  // With h = 4000, r = 285 and g = 100, hiding gives 3615 and showing 4385.
  p.setMetric(kForm, Metric::Height, static_cast<float>(shown ? (h - r) - g : (r + h) + g));
  p.setChecked(kMenPaagaaende, !shown);
}

}  // namespace zivra
