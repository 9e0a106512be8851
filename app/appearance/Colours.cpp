#include "app/appearance/Colours.h"

#include <vector>

#include "app/KeyTable.h"
#include "app/frmZivraDef.h"

namespace zivra {
namespace {

// The controls that one colour command sets, in order; the first stands for the group.
std::vector<Control> group(int index) {
  if (index == 0) return {kForm, kFraText};
  std::vector<Control> controls;
  const ColourGroup wanted = index == 1 ? ColourGroup::DigitKeys : ColourGroup::OperatorKeys;
  for (const KeyDef& k : kKeys)
    if (k.group == wanted) controls.push_back(key(k.index));
  return controls;
}

}  // namespace

void menBakgrund_Click(Platform& p, const DesignMetrics& design, int index) {
  try {
    if (index == 3) {
      p.setBackColor(kForm, design.OrigBakgrund);
      p.setBackColor(kFraText, p.backColor(kForm));
      for (int i = 0; i < kKeyCount; ++i) p.setBackColor(key(i), design.OrigKnappBakgrund);
      return;
    }
    if (index < 0 || index > 2) return;
    const std::vector<Control> controls = group(index);
    // A cancelled dialog gives back its start colour, so nothing visible changes.
    const Colour chosen = p.chooseColour(p.backColor(controls.front()), kColourDialogFlags);
    for (const Control& c : controls) p.setBackColor(c, chosen);
  } catch (const PlatformError& e) {
    if (e.number() == kCancelErrorNumber) return;
    p.messageBox("Ett fel uppstod!", MessageStyle::Information, "Färginställning");
  } catch (const std::exception&) {
    p.messageBox("Ett fel uppstod!", MessageStyle::Information, "Färginställning");
  }
}

}  // namespace zivra
