#include "platform/qt/TaskBar.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef ZIVRA_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif

namespace zivra {

#ifdef ZIVRA_HAVE_XCB
namespace {

xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t result = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return result;
}

}  // namespace
#endif

void keepOutOfTaskBar(QWidget* window) {
#ifdef ZIVRA_HAVE_XCB
  // Another platform (offscreen) may answer for the X11 interface too, with no connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection || !window) return;
  const xcb_atom_t state = atom(connection, "_NET_WM_STATE");
  const xcb_atom_t skip = atom(connection, "_NET_WM_STATE_SKIP_TASKBAR");
  if (state == xcb_atom_t{XCB_ATOM_NONE} || skip == xcb_atom_t{XCB_ATOM_NONE}) return;
  // Added to the states the window has: Qt adds its own (above, modal) to these when it maps
  // the window, and the window manager reads them all then.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(window->winId()),
                      state, XCB_ATOM_ATOM, 32, 1, &skip);
  xcb_flush(connection);
#else
  (void)window;
#endif
}

}  // namespace zivra
