// Typing the calculator's keys on the X display through XTest, as a keyboard would. Kept
// apart from the Qt code, since Xlib's macros clash with Qt's names.
#pragma once

namespace zivra::bench {

class XTyping {
 public:
  // Opens its own connection to the display; false when there is none.
  bool open();
  ~XTyping();
  // Presses and releases the key that types calculator key `index`, with Shift where needed.
  void type(int index);

 private:
  void* display_ = nullptr;
};

}  // namespace zivra::bench
