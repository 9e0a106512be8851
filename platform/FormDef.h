// Window definitions as data: what a form holds, where, and how it looks at design time.
// The calculator owns the tables (app/); each backend renders them.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zivra {

// A colour as the window system uses it: RGB with red in the low byte, or, with the top bit
// set, a reference to a system colour whose index is in the low byte.
using Colour = std::int32_t;

inline constexpr Colour kSysDesktop = static_cast<Colour>(0x80000001u);
inline constexpr Colour kSysMenu = static_cast<Colour>(0x80000004u);
inline constexpr Colour kSysWindow = static_cast<Colour>(0x80000005u);
inline constexpr Colour kSysWindowText = static_cast<Colour>(0x80000008u);
inline constexpr Colour kSysButtonFace = static_cast<Colour>(0x8000000Fu);
inline constexpr Colour kPureRed = 0x0000FF;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kBlack = 0x000000;

constexpr bool isSystemColour(Colour c) {
  return (static_cast<std::uint32_t>(c) & 0x80000000u) != 0;
}
constexpr int systemColourIndex(Colour c) {
  return static_cast<int>(c & 0xFF);
}
constexpr Colour rgb(int r, int g, int b) {
  return r | (g << 8) | (b << 16);
}

enum class ControlKind { Frame, TextBox, PushButton, Label, Picture, Line, ColourDialog };
enum class TextAlign { Left, Right, Center };
enum class FormBorder { FixedToolWindow, FixedDialog };

struct FontDef {
  std::string_view face;
  double points = 0;  // 0: the control has no font of its own
};

// One control. Lengths are twips relative to the container. A Line uses left/top as its
// first point and width/height as its second point (x2, y2).
struct ControlDef {
  ControlKind kind = ControlKind::Label;
  std::string_view name;
  int index = -1;              // index in a control array, -1 when the control is not in one
  std::string_view container;  // empty: the form's client area
  float left = 0, top = 0, width = 0, height = 0;
  std::string_view caption;
  FontDef font;
  Colour back = kSysButtonFace;
  Colour fore = kSysWindowText;
  TextAlign align = TextAlign::Left;
  bool enabled = true;
  bool visible = true;
  int tabIndex = -1;           // -1: takes no focus
  bool defaultButton = false;  // Enter clicks it
  bool cancelButton = false;   // Esc clicks it
  int lineWidth = 1;           // Line: pen width in pixels
  // For screen readers: what the control is called (empty: its caption) and, where useful,
  // what it does.
  std::string_view accessibleName;
  std::string_view accessibleDescription;
  // A text box: the captions of its context-menu items that copy its text and that paste into
  // the form ("&" marks the access letter, a tab comes before the shortcut shown); empty: no
  // such item.
  std::string_view copyMenu;
  std::string_view pasteMenu;
};

// One menu item; a top-level menu has an empty parent.
struct MenuDef {
  std::string_view name;
  int index = -1;
  std::string_view caption;  // "&" marks the access letter
  std::string_view parent;
  int parentIndex = -1;
};

struct FormDef {
  std::string_view name;
  std::string_view caption;
  FormBorder border = FormBorder::FixedToolWindow;
  float clientWidth = 0, clientHeight = 0;  // twips
  Colour back = kSysButtonFace;
  bool keyPreview = false;  // the form's KeyDown sees each key before the focused control
  bool showInTaskbar = true;
  std::span<const ControlDef> controls;
  std::span<const MenuDef> menus;
};

}  // namespace zivra
