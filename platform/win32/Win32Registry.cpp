/*
 * Forwards registry calls to the ANSI Win32 functions and hands back their result codes unchanged.
 * A key opened here stays open until the caller passes it to RegCloseKey.
 */
#include "platform/win32/Win32Registry.h"

#include <windows.h>

#include <string>

namespace zivra {
namespace {

// The predefined root keys are sign-extended handles on 64-bit Windows; the interface carries
// their 32-bit values.
HKEY handle(RegKey key) {
  if (key == kHkeyLocalMachine) return HKEY_LOCAL_MACHINE;
  return reinterpret_cast<HKEY>(key);
}

}  // namespace

long Win32Registry::RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t options,
                                  std::uint32_t access, RegKey* result) {
  HKEY opened = nullptr;
  // The view need not end in a NUL, which the Win32 call requires.
  const std::string name(subKey);
  const LONG rc = ::RegOpenKeyExA(handle(root), name.c_str(), options, access, &opened);
  *result = rc == ERROR_SUCCESS ? reinterpret_cast<RegKey>(opened) : 0;
  return rc;
}

long Win32Registry::RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                                     unsigned char* data, std::uint32_t* size) {
  const std::string name(valueName);
  DWORD t = 0;
  DWORD n = size ? *size : 0;
  const LONG rc = ::RegQueryValueExA(handle(key), name.c_str(), nullptr, &t, data, &n);
  if (type) *type = t;
  // Stored on failure too: a 10-byte value read into 4 bytes gives ERROR_MORE_DATA and a size of
  // 10.
  if (size) *size = n;
  return rc;
}

long Win32Registry::RegCloseKey(RegKey key) {
  // Zero is what a failed open stores.
  if (key == 0) return ERROR_INVALID_HANDLE;
  return ::RegCloseKey(handle(key));
}

}  // namespace zivra
