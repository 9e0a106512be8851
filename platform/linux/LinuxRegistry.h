// A stand-in for the Windows registry on Linux, which has none. It knows one value: the
// System Information program's path, answered with the desktop's own system-information
// viewer when one is installed. Every other key is missing, so the About box says that
// System Information is unavailable when no viewer is installed.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "platform/Registry.h"

namespace zivra {

// A system-information viewer that a Linux desktop may have, and the desktop it belongs to
// as XDG_CURRENT_DESKTOP names it (empty: it belongs to none).
struct SysInfoViewer {
  std::string_view program;
  std::string_view desktop;
};

// The viewers looked for, in order of preference; the current desktop's own come first.
// Each is a graphical program that shows the system's hardware and software when started
// with no arguments, as System Information does:
//   hardinfo2   - the continued hardinfo, shipped by newer distributions
//   hardinfo    - Debian package hardinfo, /usr/bin/hardinfo
//   kinfocenter - KDE's Info Center, Debian package kinfocenter, /usr/bin/kinfocenter
//   cpu-x       - Debian package cpu-x, /usr/bin/cpu-x
inline constexpr SysInfoViewer kSysInfoViewers[] = {
    {"hardinfo2", ""},
    {"hardinfo", ""},
    {"kinfocenter", "KDE"},
    {"cpu-x", ""},
};

class LinuxRegistry : public Registry {
 public:
  // Looks for the viewers in searchPath (a PATH-style list of folders) and prefers those of
  // currentDesktop (an XDG_CURRENT_DESKTOP-style list, such as "ubuntu:GNOME").
  LinuxRegistry(std::string searchPath, std::string currentDesktop,
                std::span<const SysInfoViewer> viewers = kSysInfoViewers);
  // Takes PATH and XDG_CURRENT_DESKTOP from the environment.
  static LinuxRegistry fromEnvironment();

  // The full path of the first viewer found, or empty when none is installed. Only folders
  // given as absolute paths are searched, so the current folder never supplies a program.
  std::string findViewer() const;

  // Like HKEY_LOCAL_MACHINE for a standard user, keys open for reading only: asking for
  // more is refused with kErrorAccessDenied.
  long RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t options,
                     std::uint32_t access, RegKey* result) override;
  long RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override;
  long RegCloseKey(RegKey key) override;

 private:
  std::string searchPath_;
  std::string currentDesktop_;
  std::span<const SysInfoViewer> viewers_;
  std::map<RegKey, std::string> open_;  // each open key and the viewer path it answers
  RegKey next_ = 1;
};

}  // namespace zivra
