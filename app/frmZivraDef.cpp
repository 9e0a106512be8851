/*
 * Describes the main window as data: one table of controls and one of menu items, both computed at
 * compile time, which the accessor at the end joins with the window's own properties into a single
 * form definition. The control table takes the displays from a fixed list and derives the key pad
 * from the shared key table, so a key's place, caption and accessible texts are changed there and
 * not here. A compile-time check ties the font-size menu to the layout's table of sizes.
 */
#include "app/frmZivraDef.h"

#include <array>

#include "app/AccessibleNames.h"
#include "app/KeyTable.h"
#include "app/appearance/Layout.h"

namespace zivra {
namespace {

// Shared by the main display and the keys, so that both start from one design size; the strip sets
// its own 8.25.
constexpr FontDef kArialKey{"Arial", 15.75};
// Both displays copy their text from a context menu, and paste into the calculator; each item
// shows the key that does the same from the keyboard.
constexpr std::string_view kCopyCaption = "&Kopiera\tCtrl+Insert";
// The tab character parts the item's words from the key shown beside them, and the ampersand makes
// the following letter its access key.
constexpr std::string_view kPasteCaption = "Klistra &in\tShift+Insert";

// Each frame stands before the text box that names it as container, and a box's position counts
// from its frame.
constexpr std::array<ControlDef, 4> kDisplays{{
    // The frames are disabled, which keeps the focus, the caret and typing out of both
    // displays: only the program writes them.
    {.kind = ControlKind::Frame,
     .name = kFraText.name,
     .left = 120,
     .top = 120,
     .width = 3015,
     .height = 495,
     .back = kSysDesktop,
     .fore = kSysWindowText,
     .enabled = false},
    {.kind = ControlKind::TextBox,
     .name = kTxtZivra.name,
     .container = kFraText.name,
     .width = 2895,
     .height = 480,
     .font = kArialKey,
     .back = kSysWindow,
     .fore = kSysWindowText,
     .align = TextAlign::Right,
     .accessibleName = kDisplayName,
     .accessibleDescription = kDisplayDescription,
     .copyMenu = kCopyCaption,
     .pasteMenu = kPasteCaption},
    {.kind = ControlKind::Frame,
     .name = kFraResultat.name,
     .left = 120,
     .top = 3150,
     .width = 2895,
     .height = 375,
     .back = kSysDesktop,
     .enabled = false},
    {.kind = ControlKind::TextBox,
     .name = kTxtResultat.name,
     .container = kFraResultat.name,
     .width = 2895,
     .height = 285,
     .font = {"Arial", 8.25},
     .back = kSysMenu,
     .fore = kSysWindowText,
     .align = TextAlign::Left,
     .accessibleName = kStripName,
     .copyMenu = kCopyCaption,
     .pasteMenu = kPasteCaption},
}};

// The size must match the rows written: four displays, kKeyCount keys and the colour dialogue. A
// longer key table would index past the end, which fails to compile because the result is a
// constant.
constexpr std::array<ControlDef, kKeyCount + kDisplays.size() + 1> makeControls() {
  std::array<ControlDef, kKeyCount + kDisplays.size() + 1> all{};
  std::size_t n = 0;
  for (const ControlDef& d : kDisplays) all[n++] = d;
  for (const KeyDef& k : kKeys) {
    // Keys share one name and differ by index alone, the pair that key(index) builds. The index
    // comes from the key's row, not from n, which is already 4 at the first key.
    all[n++] = {.kind = ControlKind::PushButton,
                .name = kComSiffra,
                .index = k.index,
                .left = designLeft(k),
                .top = designTop(k),
                .width = kKeyDesignSize,
                .height = kKeyDesignSize,
                .caption = k.caption,
                .font = kArialKey,
                .back = kSysButtonFace,
                .fore = kSysWindowText,
                .align = TextAlign::Center,
                .tabIndex = k.tabIndex,
                .accessibleName = accessibleKeyName(k),
                .accessibleDescription = accessibleKeyDescription(k)};
  }
  all[n++] = {.kind = ControlKind::ColourDialog, .name = kCmdFaerg.name, .visible = false};
  return all;
}

constexpr auto kControls = makeControls();

// Fields are name, index, caption and parent: -1 marks a single item, and an empty parent puts the
// menu on the bar.
constexpr auto kMenus = std::to_array<MenuDef>({
    {kMenArkiv.name, -1, "&Arkiv", ""},
    {kMenStaeng.name, -1, "&Avsluta", kMenArkiv.name},
    {kMenInstaellning.name, -1, "&Inställning", ""},
    {kMenBkgF.name, -1, "&Bakgrundsfärg", kMenInstaellning.name},
    {kMenBakgrund, 0, "&Räknare...", kMenBkgF.name},
    {kMenBakgrund, 1, "&Sifferknappar...", kMenBkgF.name},
    {kMenBakgrund, 2, "&Operatorknappar...", kMenBkgF.name},
    {kMenBakgrund, 3, "O&riginal", kMenBkgF.name},
    {kMenTeckenstorlek.name, -1, "&Teckenstorlek", kMenInstaellning.name},
    {kMenTstrl, 0, "&Liten", kMenTeckenstorlek.name},
    {kMenTstrl, 1, "&Mellan", kMenTeckenstorlek.name},
    {kMenTstrl, 2, "&Stor", kMenTeckenstorlek.name},
    {kMenTstrl, 3, "&Extra stor", kMenTeckenstorlek.name},
    {kMenTstrl, 4, "&Öka ett steg", kMenTeckenstorlek.name},
    {kMenTstrl, 5, "&Minska ett steg", kMenTeckenstorlek.name},
    {kMenVisa.name, -1, "&Visa", kMenInstaellning.name},
    {kMenPaagaaende.name, -1, "&Pågående beräkning", kMenVisa.name},
    {kMenOm.name, -1, "&Om", ""},
    {kMenOmMiniraeknare.name, -1, "&Om Miniräknare...", kMenOm.name},
});

// The font-size menu has an item for each entry of the layout's table, and no other.
constexpr bool oneItemPerFontSize() {
  std::size_t items = 0;
  for (const MenuDef& m : kMenus) {
    if (m.name != kMenTstrl) continue;
    // The running count is also the next index expected, so a gap, a repeat or a swap fails: after
    // index 0 the count is 1, and a row with index 2 is refused.
    if (m.index != static_cast<int>(items)) return false;
    ++items;
  }
  return items == kFontSizeItems.size();
}
static_assert(oneItemPerFontSize());

}  // namespace

const FormDef& frmZivraDefinition() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and later calls give the same object.
  static const FormDef def{
      .name = kFrmZivra,
      .caption = "",
      .border = FormBorder::FixedToolWindow,
      .clientWidth = 3090,
      .clientHeight = 3615,
      .back = kSysDesktop,
      .keyPreview = true,
      .showInTaskbar = true,
      .controls = kControls,
      .menus = kMenus,
  };
  return def;
}

}  // namespace zivra
