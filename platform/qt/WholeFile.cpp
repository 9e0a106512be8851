#include "platform/qt/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>

#include "platform/Platform.h"

namespace zivra {
namespace {

PlatformError failure(const QString& path, int error) {
  return PlatformError(
      1, "the settings could not be saved to " + path.toStdString() + ": " + std::strerror(error));
}

}  // namespace

QString savingPrefix(const QString& target) {
  return QLatin1Char('.') + QFileInfo(target).fileName() + QStringLiteral(".saving-");
}

void replaceWhole(const QString& target, const QByteArray& text, mode_t mode) {
  const QFileInfo info(target);
  QByteArray name =
      QFile::encodeName(info.absolutePath() + QLatin1Char('/') + savingPrefix(target)) + "XXXXXX";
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
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      break;
    }
    at += n;
    left -= n;
  }
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && ::rename(name.constData(), QFile::encodeName(target).constData()) != 0)
    error = errno;
  if (error != 0) {
    ::unlink(name.constData());
    throw failure(target, error);
  }
  // The folder's entry as well, so that the rename outlasts a crash of the whole system.
  const int folder = ::open(QFile::encodeName(info.absolutePath()).constData(),
                            O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder >= 0) {
    ::fsync(folder);
    ::close(folder);
  }
}

void removeCutOffSaves(const QString& target) {
  const QFileInfo info(target);
  const QString prefix = savingPrefix(target);
  const std::time_t stale = std::time(nullptr) - 60;
  const QDir folder = info.absoluteDir();
  for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (!entry.startsWith(prefix) || entry.size() != prefix.size() + 6) continue;
    const QByteArray path = QFile::encodeName(folder.filePath(entry));
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
        st.st_mtime < stale)
      ::unlink(path.constData());
  }
}

}  // namespace zivra
