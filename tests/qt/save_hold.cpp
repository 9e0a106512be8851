// Loaded into the real program (LD_PRELOAD) by killed_saves.sh only: holds a save of the
// settings at a chosen point, so that the script's kill lands inside the save for certain
// rather than by the luck of a random delay.
//   ZIVRA_HOLD_FOLDER  the settings folder; only files in it are held
//   ZIVRA_HOLD_AT      write: the first write to a file in it is cut to half its bytes, then
//                      held; rename: a rename onto a file in it is held before it happens
//   ZIVRA_HOLD_MARK    a file made when the hold begins, for the script to wait on
// A hold lasts 30 s at most: long enough for the kill, short enough that a script that never
// kills does not hang.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

bool holdsAt(const char* point) {
  const char* at = std::getenv("ZIVRA_HOLD_AT");
  return at != nullptr && std::strcmp(at, point) == 0;
}

bool inFolder(const std::string& path) {
  const char* folder = std::getenv("ZIVRA_HOLD_FOLDER");
  if (folder == nullptr || *folder == '\0') return false;
  const std::string prefix = std::string(folder) + "/";
  return path.compare(0, prefix.size(), prefix) == 0;
}

std::string pathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char path[4096];
  const ssize_t n = ::readlink(link, path, sizeof path - 1);
  return n > 0 ? std::string(path, static_cast<std::size_t>(n)) : std::string();
}

bool held = false;  // one hold for each run of the program

void hold() {
  held = true;
  if (const char* mark = std::getenv("ZIVRA_HOLD_MARK")) {
    const int fd = ::open(mark, O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd >= 0) ::close(fd);
  }
  timespec pause{30, 0};
  while (::nanosleep(&pause, &pause) != 0) {
  }
}

template <typename F>
F next(const char* name) {
  return reinterpret_cast<F>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int fd, const void* data, size_t size) {
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  if (held || size < 2 || !holdsAt("write") || !inFolder(pathOf(fd))) return real(fd, data, size);
  // Half the bytes reach the file, and the rest wait: a kill now cuts the file off there.
  const ssize_t written = real(fd, data, size / 2);
  hold();
  return written;
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  if (!held && holdsAt("rename") && inFolder(to)) hold();
  return real(from, to);
}
