// Replacing a file whole: the new text goes into a new file beside it, which is flushed to the
// disk and then renamed over the old one. Until the rename the old file stays as it was; after
// it the new one is there complete. A save cut off in between (the process killed) leaves the
// new file behind under a name of its own, which a later save removes.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace zivra {

// Writes `text` to a new file in the folder of `target`, with the permissions `mode`, and
// renames it over `target`. On failure throws PlatformError and leaves `target` as it was and
// no new file behind.
void replaceWhole(const QString& target, const QByteArray& text, mode_t mode);

// The name that the new file of a save of `target` starts with: ".<name>.saving-", hidden and
// unlike any name that a user gives a copy; six random characters follow.
QString savingPrefix(const QString& target);

// Removes the new files that saves of `target` cut off before their rename left behind: this
// user's regular files, older than a minute (so that a save in progress in another calculator
// keeps its file).
void removeCutOffSaves(const QString& target);

}  // namespace zivra
