#include "platform/qt/ForcedEnd.h"

#include <QTimer>
#include <cstdlib>
#include <utility>

namespace zivra {
namespace {

// atexit takes a plain function; it finds the save here. Empty when none is armed.
std::function<void()> armedSave;

void saveAtExit() {
  // Taken out first, so that it runs once whatever it does.
  if (std::function<void()> save = std::exchange(armedSave, nullptr)) save();
}

}  // namespace

ForcedEndSave::ForcedEndSave(std::function<void()> prepare, std::function<void()> save,
                             QObject* parent)
    : QObject(parent) {
  QTimer::singleShot(0, this, [prepare = std::move(prepare), save = std::move(save)]() mutable {
    prepare();
    static const bool registered = std::atexit(saveAtExit) == 0;
    if (registered) armedSave = std::move(save);
  });
}

ForcedEndSave::~ForcedEndSave() {
  armedSave = nullptr;
}

}  // namespace zivra
