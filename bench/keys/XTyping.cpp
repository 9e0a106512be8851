#include "bench/keys/XTyping.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "app/KeyTable.h"

namespace zivra::bench {
namespace {

struct XKey {
  std::string_view caption;  // the calculator key's caption, as in the key table
  KeySym sym;
  bool shift;
};

// Main-row digits, the keypad's decimal key and operators, Shift+0 for "=", Delete for "C"
// and Backspace. Looked up by caption, so that a key added to the table and not here is
// reported rather than typed as nothing.
constexpr XKey kXKeys[] = {{"0", XK_0, false},           {"1", XK_1, false},
                           {"2", XK_2, false},           {"3", XK_3, false},
                           {"4", XK_4, false},           {"5", XK_5, false},
                           {"6", XK_6, false},           {"7", XK_7, false},
                           {"8", XK_8, false},           {"9", XK_9, false},
                           {",", XK_KP_Decimal, false},  {"+", XK_KP_Add, false},
                           {"-", XK_KP_Subtract, false}, {"*", XK_KP_Multiply, false},
                           {"/", XK_KP_Divide, false},   {"=", XK_0, true},
                           {"C", XK_Delete, false},      {"<", XK_BackSpace, false}};

const XKey& xKey(int index) {
  const std::string_view caption = kKeys[static_cast<std::size_t>(index)].caption;
  for (const XKey& k : kXKeys)
    if (k.caption == caption) return k;
  throw std::logic_error("no X key types \"" + std::string(caption) + "\"");
}

}  // namespace

bool XTyping::open() {
  display_ = XOpenDisplay(nullptr);
  return display_ != nullptr;
}

XTyping::~XTyping() {
  if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void XTyping::type(int index) {
  auto* d = static_cast<Display*>(display_);
  const XKey& k = xKey(index);
  const KeyCode code = XKeysymToKeycode(d, k.sym);
  const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  if (k.shift) XTestFakeKeyEvent(d, shift, True, 0);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  if (k.shift) XTestFakeKeyEvent(d, shift, False, 0);
  XFlush(d);
}

}  // namespace zivra::bench
