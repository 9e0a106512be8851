// What a main-block key shows on the active keyboard layout, from the X server's keymap (XKB):
// the symbol at the key's first level in the layout group now in use. Read afresh each time, so
// that a layout switched a moment ago is the one named.
#include <QGuiApplication>
#include <string>

#include "platform/qt/QtPlatform.h"

#if __has_include(<X11/XKBlib.h>)
#define XK_XKB_KEYS
#include <X11/XKBlib.h>
#include <X11/keysym.h>
#define ZIVRA_HAS_XKB 1
#endif

namespace zivra {

std::string QtPlatform::keyLabel(unsigned scanCode) const {
#ifdef ZIVRA_HAS_XKB
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return {};
  constexpr unsigned kXkbOffset = 8;  // XKB keycode = Linux input code + 8
  const auto keycode = static_cast<KeyCode>(scanCode + kXkbOffset);
  XkbStateRec state{};
  if (XkbGetState(display, XkbUseCoreKbd, &state) != Success) return {};
  XkbDescPtr keymap = XkbGetMap(display, XkbKeyTypesMask | XkbKeySymsMask, XkbUseCoreKbd);
  if (!keymap) return {};
  KeySym symbol = NoSymbol;
  if (keycode >= keymap->min_key_code && keycode <= keymap->max_key_code) {
    const int groups = XkbKeyNumGroups(keymap, keycode);
    if (groups > 0) {
      const int group = state.group < groups ? state.group : 0;
      symbol = XkbKeySymEntry(keymap, keycode, 0, group);
    }
  }
  XkbFreeKeyboard(keymap, 0, True);
  // A dead key shows the accent it puts on: the spacing form of the same character.
  static constexpr struct {
    KeySym dead;
    char32_t shown;
  } kDead[] = {{XK_dead_grave, U'`'},
               {XK_dead_acute, U'\u00B4'},
               {XK_dead_circumflex, U'^'},
               {XK_dead_tilde, U'~'},
               {XK_dead_diaeresis, U'\u00A8'}};
  char32_t c = 0;
  for (const auto& d : kDead) {
    if (d.dead == symbol) c = d.shown;
  }
  // Latin-1 symbols are their code points; Unicode ones carry the code point in the low bits.
  if (!c && symbol >= 0x20 && symbol <= 0xFF) c = static_cast<char32_t>(symbol);
  if (!c && (symbol & 0xFF000000u) == 0x01000000u) c = static_cast<char32_t>(symbol & 0xFFFFFF);
  if (!c) return {};
  return QString::fromUcs4(&c, 1).toUpper().toStdString();
#else
  (void)scanCode;
  return {};
#endif
}

}  // namespace zivra
