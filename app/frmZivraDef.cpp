#include "app/frmZivraDef.h"

#include <array>

#include "app/AccessibleNames.h"
#include "app/KeyTable.h"

namespace zivra {
namespace {

constexpr FontDef kArialKey{"Arial", 15.75};

constexpr std::array<ControlDef, 4> kDisplays{{
    // The frames are disabled, which keeps the focus, the caret and typing out of both
    // displays: only the program writes them.
    {.kind = ControlKind::Frame,
     .name = "fraText",
     .left = 120,
     .top = 120,
     .width = 3015,
     .height = 495,
     .back = kSysDesktop,
     .fore = kSysWindowText,
     .enabled = false},
    {.kind = ControlKind::TextBox,
     .name = "txtZivra",
     .container = "fraText",
     .width = 2895,
     .height = 480,
     .font = kArialKey,
     .back = kSysWindow,
     .fore = kSysWindowText,
     .align = TextAlign::Right,
     .accessibleName = kDisplayName,
     .accessibleDescription = kDisplayDescription},
    {.kind = ControlKind::Frame,
     .name = "fraResultat",
     .left = 120,
     .top = 3150,
     .width = 2895,
     .height = 375,
     .back = kSysDesktop,
     .enabled = false},
    {.kind = ControlKind::TextBox,
     .name = "txtResultat",
     .container = "fraResultat",
     .width = 2895,
     .height = 285,
     .font = {"Arial", 8.25},
     .back = kSysMenu,
     .fore = kSysWindowText,
     .align = TextAlign::Left,
     .accessibleName = kStripName},
}};

constexpr std::array<ControlDef, kKeyCount + kDisplays.size() + 1> makeControls() {
  std::array<ControlDef, kKeyCount + kDisplays.size() + 1> all{};
  std::size_t n = 0;
  for (const ControlDef& d : kDisplays) all[n++] = d;
  for (const KeyDef& k : kKeys) {
    all[n++] = {.kind = ControlKind::PushButton,
                .name = kComSiffra,
                .index = k.index,
                .left = k.left,
                .top = k.top,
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
  all[n++] = {.kind = ControlKind::ColourDialog, .name = "cmdFaerg", .visible = false};
  return all;
}

constexpr auto kControls = makeControls();

constexpr std::array<MenuDef, 19> kMenus{{
    {"menArkiv", -1, "&Arkiv", ""},
    {"menStaeng", -1, "&Avsluta", "menArkiv"},
    {"menInstaellning", -1, "&Inställning", ""},
    {"menBkgF", -1, "&Bakgrundsfärg", "menInstaellning"},
    {"menBakgrund", 0, "&Räknare...", "menBkgF"},
    {"menBakgrund", 1, "&Sifferknappar...", "menBkgF"},
    {"menBakgrund", 2, "&Operatorknappar...", "menBkgF"},
    {"menBakgrund", 3, "O&riginal", "menBkgF"},
    {"menTeckenstorlek", -1, "&Teckenstorlek", "menInstaellning"},
    {"menTstrl", 0, "&Liten", "menTeckenstorlek"},
    {"menTstrl", 1, "&Mellan", "menTeckenstorlek"},
    {"menTstrl", 2, "&Stor", "menTeckenstorlek"},
    {"menTstrl", 3, "&Extra stor", "menTeckenstorlek"},
    {"menTstrl", 4, "&Öka ett steg", "menTeckenstorlek"},
    {"menTstrl", 5, "&Minska ett steg", "menTeckenstorlek"},
    {"menVisa", -1, "&Visa", "menInstaellning"},
    {"menPaagaaende_beraekning", -1, "&Pågående beräkning", "menVisa"},
    {"menOm", -1, "&Om", ""},
    {"menOmMiniraeknare", -1, "&Om Miniräknare...", "menOm"},
}};

}  // namespace

const FormDef& frmZivraDefinition() {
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
