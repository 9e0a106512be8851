// Keeping a window out of the desktop's task bar, which Qt offers no flag for.
#pragma once

class QWidget;

namespace zivra {

// Asks the window manager to show no task bar entry for the window (on X11, the state
// _NET_WM_STATE_SKIP_TASKBAR, set before the window is first shown). Call once its native
// window exists. Elsewhere it does nothing: Wayland lets no program ask for that.
void keepOutOfTaskBar(QWidget* window);

}  // namespace zivra
