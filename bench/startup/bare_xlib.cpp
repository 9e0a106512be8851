// The floor for any X program: one window, mapped and painted with one rectangle and one
// line of text through Xlib alone. The start-up benchmark measures every program against it.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>

int main() {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return 1;
  const int screen = DefaultScreen(d);
  const Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 0, 0, 220, 300, 0,
                                       BlackPixel(d, screen), WhitePixel(d, screen));
  XClassHint hint{const_cast<char*>("bare_xlib"), const_cast<char*>("BareXlib")};
  XSetClassHint(d, w, &hint);
  XStoreName(d, w, "bare_xlib");
  XSelectInput(d, w, ExposureMask);
  XMapWindow(d, w);
  const GC gc = DefaultGC(d, screen);
  const char* text = "0";
  for (;;) {
    XEvent e;
    XNextEvent(d, &e);
    if (e.type == Expose && e.xexpose.count == 0) {
      XDrawRectangle(d, w, gc, 8, 8, 204, 30);
      XDrawString(d, w, gc, 200, 28, text, static_cast<int>(std::strlen(text)));
      XFlush(d);
    }
  }
}
