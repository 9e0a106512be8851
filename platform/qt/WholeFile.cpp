/*
 * Saves through a temporary file and clears away those left by earlier saves. Both take the name
 * from savingPrefix, so the cleanup looks for what the save creates. In a save the first error is
 * kept, the steps after it are skipped, and one exit removes the file and throws.
 */
#include "platform/qt/WholeFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>

#include "platform/Platform.h"

namespace zivra {
namespace {

PlatformError failure(const std::string& path, int error) {
  return PlatformError(1,
                       "the settings could not be saved to " + path + ": " + std::strerror(error));
}

}  // namespace

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  // For "/conf" the part before the slash is empty, so the root is named outright.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string savingPrefix(const std::string& target) {
  return '.' + nameOf(target) + ".saving-";
}

void replaceWhole(const std::string& target, const QByteArray& text, mode_t mode) {
  const std::string folder = folderOf(target);
  std::string name = folder + '/' + savingPrefix(target) + "XXXXXX";
  // Fills in the six X's in place, so that `name` is then the real path for the rename or the
  // removal.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) throw failure(target, errno);
  // Every write is checked here, and the file flushed to the disk before the rename: a full
  // disk or a failing device fails the save instead of renaming a file cut short.
  const char* at = text.constData();
  qsizetype left = text.size();
  int error = ::fchmod(fd, mode) == 0 ? 0 : errno;
  while (error == 0 && left > 0) {
    const ssize_t n = ::write(fd, at, static_cast<std::size_t>(left));
    if (n < 0 && errno == EINTR) continue;
    // A write of nothing sets no errno; taken as EIO, it ends the loop.
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    at += n;
    left -= n;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(name.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(name.c_str());
    throw failure(target, error);
  }
  // The folder's entry as well, so that the rename outlasts a crash of the whole system.
  const int entry = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // The target is already replaced, so a failure from here on is not reported.
  if (entry >= 0) {
    ::fsync(entry);
    ::close(entry);
  }
}

void removeCutOffSaves(const std::string& target) {
  const std::string folder = folderOf(target);
  const std::string prefix = savingPrefix(target);
  const std::time_t stale = std::time(nullptr) - 60;
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Once opened, the directory stream owns fd and closes it; only on failure is it closed by hand.
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(::fdopendir(fd), ::closedir);
  if (!entries) {
    ::close(fd);
    return;
  }
  while (const dirent* e = ::readdir(entries.get())) {
    const std::string_view entry(e->d_name);
    // For "conf" the prefix has 13 characters, so only names of 19 match.
    if (!entry.starts_with(prefix) || entry.size() != prefix.size() + 6) continue;
    struct stat st {};
    // A symbolic link is judged as itself, and so is no regular file.
    if (::fstatat(fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
        st.st_uid == ::geteuid() && st.st_mtime < stale)
      ::unlinkat(fd, e->d_name, 0);
  }
}

}  // namespace zivra
