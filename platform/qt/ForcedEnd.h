// Saving the settings when the toolkit ends the process on its own. Qt's X11 backend calls
// exit(1) the moment it finds its connection to the X server broken (the server ended, the
// connection cut), from inside the event loop: no window is closed and no Unload handler
// runs, and the changes of the session (a font size chosen, say) would be lost. What exit
// still runs are the functions registered with atexit; one of them is this.
#pragma once

#include <QObject>
#include <functional>

namespace zivra {

class ForcedEndSave : public QObject {
 public:
  // From the event loop's first turn until this object ends, `save` runs if the process
  // ends by exit(). `prepare` runs just before the registration: whatever `save` uses of
  // the toolkit's process-wide state must be made by then, since exit ends what was made
  // after the registration first.
  ForcedEndSave(std::function<void()> prepare, std::function<void()> save,
                QObject* parent = nullptr);
  ~ForcedEndSave() override;
};

}  // namespace zivra
