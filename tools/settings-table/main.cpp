// Prints the stored settings as the calculator's table has them, one KEY=TEXT line each in
// the order of saving, TEXT being what a reader gets when the value is not stored (the design
// colours for the colours). Scripts that check a whole settings file read it from here
// instead of spelling every key.
//   zivra-settings-table
#include <cstdio>
#include <string>

#include "app/frmZivraDef.h"
#include "app/settings/SettingsTable.h"

int main() {
  using namespace zivra;
  const FormDef& form = frmZivraDefinition();
  Colour keyDesign = kSysButtonFace;
  for (const ControlDef& c : form.controls)
    if (c.name == kComSiffra && c.index == 0) keyDesign = c.back;
  for (const SettingDef& s : kSettings) {
    const std::string text = settingFallback(s, form.back, keyDesign);
    std::printf("%.*s=%s\n", static_cast<int>(s.key.size()), s.key.data(), text.c_str());
  }
  return 0;
}
