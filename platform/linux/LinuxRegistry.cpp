/*
 * Answers one registry value by searching the PATH folders for an installed viewer program.
 * Opening the key runs the search and stores the path under a fresh key number, querying copies
 * that stored path out, and closing forgets it. A viewer installed or removed in between therefore
 * does not change what an open key answers. The search uses only the strings given at
 * construction, so later changes to the environment go unnoticed.
 */
#include "platform/linux/LinuxRegistry.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace zivra {
namespace {

constexpr std::string_view kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr std::string_view kMsinfoValue = "PATH";

// Registry names compare without regard to case, as Windows' do.
bool sameName(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

// Empty parts are kept: "/bin::" gives "/bin", "" and "", and an empty list gives one empty part.
std::vector<std::string_view> split(std::string_view list, char separator) {
  std::vector<std::string_view> parts;
  while (true) {
    const std::size_t end = list.find(separator);
    parts.push_back(list.substr(0, end));
    if (end == std::string_view::npos) break;
    list.remove_prefix(end + 1);
  }
  return parts;
}

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

bool onDesktop(std::string_view currentDesktop, std::string_view desktop) {
  // An unset XDG_CURRENT_DESKTOP splits into one empty name, which would otherwise match every
  // viewer that belongs to no desktop.
  if (desktop.empty()) return false;
  const auto names = split(currentDesktop, ':');
  return std::any_of(names.begin(), names.end(),
                     [&](std::string_view name) { return sameName(name, desktop); });
}

}  // namespace

LinuxRegistry::LinuxRegistry(std::string searchPath, std::string currentDesktop,
                             std::span<const SysInfoViewer> viewers)
    : searchPath_(std::move(searchPath)),
      currentDesktop_(std::move(currentDesktop)),
      viewers_(viewers) {}

LinuxRegistry LinuxRegistry::fromEnvironment() {
  const char* path = std::getenv("PATH");
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return LinuxRegistry(path ? path : "", desktop ? desktop : "");
}

std::string LinuxRegistry::findViewer() const {
  std::vector<SysInfoViewer> order(viewers_.begin(), viewers_.end());
  // Stable, so the order of preference survives within each group: on "KDE", kinfocenter moves
  // ahead of hardinfo2, hardinfo and cpu-x.
  std::stable_partition(order.begin(), order.end(), [&](const SysInfoViewer& v) {
    return onDesktop(currentDesktop_, v.desktop);
  });
  const auto folders = split(searchPath_, ':');
  for (const SysInfoViewer& viewer : order) {
    for (std::string_view folder : folders) {
      // The empty test must come first, as front() on an empty view is undefined.
      if (folder.empty() || folder.front() != '/') continue;
      std::string candidate(folder);
      if (candidate.back() != '/') candidate += '/';
      candidate += viewer.program;
      if (isExecutableFile(candidate)) return candidate;
    }
  }
  return {};
}

long LinuxRegistry::RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t,
                                  std::uint32_t access, RegKey* result) {
  if (root != kHkeyLocalMachine || !sameName(subKey, kMsinfoKey)) return kErrorFileNotFound;
  std::string viewer = findViewer();
  if (viewer.empty()) return kErrorFileNotFound;
  // Tested after the search: without a viewer the key is missing, whatever access is asked for.
  if ((access & ~kKeyRead) != 0) return kErrorAccessDenied;
  const RegKey key = next_++;
  open_[key] = std::move(viewer);
  *result = key;
  return kErrorSuccess;
}

long LinuxRegistry::RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                                     unsigned char* data, std::uint32_t* size) {
  auto it = open_.find(key);
  if (it == open_.end()) return kErrorInvalidHandle;
  if (!sameName(valueName, kMsinfoValue)) return kErrorFileNotFound;
  // Stored as a text with its terminating zero.
  const std::string& path = it->second;
  const auto needed = static_cast<std::uint32_t>(path.size() + 1);
  if (type) *type = kRegSz;
  // Null data asks for the size alone and succeeds, giving 18 for "/usr/bin/hardinfo". A buffer of
  // 17 gets kErrorMoreData with 18 in size, and nothing is copied.
  if (data && (!size || needed > *size)) {
    if (size) *size = needed;
    return kErrorMoreData;
  }
  if (data) std::memcpy(data, path.c_str(), needed);
  if (size) *size = needed;
  return kErrorSuccess;
}

long LinuxRegistry::RegCloseKey(RegKey key) {
  return open_.erase(key) ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace zivra
