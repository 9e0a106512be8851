// The three registry calls that the About box makes, with the Win32 meaning of every argument
// and result code, so that the same lookup code runs over the real registry, over a stand-in
// on systems without one, and over an in-memory registry in tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace zivra {

using RegKey = std::uintptr_t;  // an open key; 0 is no key

inline constexpr RegKey kHkeyLocalMachine = 0x80000002u;

inline constexpr long kErrorSuccess = 0;
inline constexpr long kErrorFileNotFound = 2;
inline constexpr long kErrorAccessDenied = 5;
inline constexpr long kErrorInvalidHandle = 6;
inline constexpr long kErrorMoreData = 234;

inline constexpr std::uint32_t kRegNone = 0;
inline constexpr std::uint32_t kRegSz = 1;
inline constexpr std::uint32_t kRegExpandSz = 2;
inline constexpr std::uint32_t kRegBinary = 3;
inline constexpr std::uint32_t kRegDword = 4;

inline constexpr std::uint32_t kKeyQueryValue = 0x0001;
inline constexpr std::uint32_t kKeyRead = 0x20019;

class Registry {
 public:
  virtual ~Registry() = default;
  // Opens subKey under root; on success writes the new key to *result.
  virtual long RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t options,
                             std::uint32_t access, RegKey* result) = 0;
  // Reads a value into data (capacity *size bytes). On success *size is the number of bytes
  // returned; when the value does not fit, the result is kErrorMoreData and *size the size
  // needed.
  virtual long RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                                unsigned char* data, std::uint32_t* size) = 0;
  virtual long RegCloseKey(RegKey key) = 0;
};

}  // namespace zivra
