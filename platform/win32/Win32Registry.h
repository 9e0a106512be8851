// The real Windows registry behind the registry interface.
#pragma once

#include "platform/Registry.h"

namespace zivra {

class Win32Registry : public Registry {
 public:
  long RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t options,
                     std::uint32_t access, RegKey* result) override;
  long RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override;
  long RegCloseKey(RegKey key) override;
};

}  // namespace zivra
