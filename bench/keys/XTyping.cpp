/*
 * Turns a calculator key index into simulated key events on its own X connection. The type method
 * works on the connection that open stores, so open has to succeed first; the destructor closes
 * it.
 */
#include "bench/keys/XTyping.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include "app/KeyTable.h"

namespace zivra::bench {
namespace {

struct XKey {
  KeySym sym;
  bool shift;
};

// Main-row digits, the keypad's decimal key and operators, Shift+0 for "=", Delete for "C"
// and Backspace.
constexpr XKey kXKeys[kKeyCount] = {
    {XK_0, false},           {XK_1, false},           {XK_2, false},          {XK_3, false},
    {XK_4, false},           {XK_5, false},           {XK_6, false},          {XK_7, false},
    {XK_8, false},           {XK_9, false},           {XK_KP_Decimal, false}, {XK_KP_Add, false},
    {XK_KP_Subtract, false}, {XK_KP_Multiply, false}, {XK_KP_Divide, false},  {XK_0, true},
    {XK_Delete, false},      {XK_BackSpace, false}};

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
  const XKey& k = kXKeys[index];
  // XTest takes keycodes, so the keysym is looked up in the display's keyboard mapping.
  const KeyCode code = XKeysymToKeycode(d, k.sym);
  const KeyCode shift = XKeysymToKeycode(d, XK_Shift_L);
  // Index 15 sends Shift down, 0 down, 0 up, Shift up.
  if (k.shift) XTestFakeKeyEvent(d, shift, True, 0);
  XTestFakeKeyEvent(d, code, True, 0);
  XTestFakeKeyEvent(d, code, False, 0);
  if (k.shift) XTestFakeKeyEvent(d, shift, False, 0);
  // Xlib buffers requests; without the flush the events could stay unsent while the caller waits.
  XFlush(d);
}

}  // namespace zivra::bench
