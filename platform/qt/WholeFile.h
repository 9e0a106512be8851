// Replacing a file whole: the new text goes into a new file beside it, which is flushed to the
// disk and then renamed over the old one. Until the rename the old file stays as it was; after
// it the new one is there complete. A save cut off in between (the process killed) leaves the
// new file behind under a name of its own, which a later save removes.
//
// Paths are the bytes the system gives and takes: a folder whose name is not UTF-8 is the same
// folder here as in the environment that named it.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <string>

namespace zivra {

// The folder part of a path ("." when it has none) and the name after the last "/".
std::string folderOf(const std::string& path);
std::string nameOf(const std::string& path);

// Writes `text` to a new file in the folder of `target`, with the permissions `mode`, and
// renames it over `target`. On failure throws PlatformError and leaves `target` as it was and
// no new file behind.
void replaceWhole(const std::string& target, const QByteArray& text, mode_t mode);

// The name that the new file of a save of `target` starts with: ".<name>.saving-", hidden and
// unlike any name that a user gives a copy; six random characters follow.
std::string savingPrefix(const std::string& target);

// Removes the new files that saves of `target` cut off before their rename left behind: this
// user's regular files, older than a minute (so that a save in progress in another calculator
// keeps its file).
void removeCutOffSaves(const std::string& target);

}  // namespace zivra
