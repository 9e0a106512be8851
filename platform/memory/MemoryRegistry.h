// A registry held in memory, answering with the real functions' result codes.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Registry.h"

namespace zivra {

class MemoryRegistry : public Registry {
 public:
  struct Value {
    std::uint32_t type = kRegSz;
    std::vector<unsigned char> data;
  };

  // Stores a value under root\subKey; creates the key when it is missing.
  void setValue(RegKey root, const std::string& subKey, const std::string& name, Value value);
  // Stores text as REG_SZ, with its terminating zero unless told otherwise.
  void setText(RegKey root, const std::string& subKey, const std::string& name,
               const std::string& text, bool terminatingZero = true);
  void addKey(RegKey root, const std::string& subKey);
  // Opening this key with more than read access is refused, as for a standard user.
  void denyWrite(RegKey root, const std::string& subKey);

  long RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t options,
                     std::uint32_t access, RegKey* result) override;
  long RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override;
  long RegCloseKey(RegKey key) override;

  // Every call of RegCloseKey, in order, and the keys still open.
  const std::vector<RegKey>& closed() const { return closed_; }
  std::size_t openCount() const { return open_.size(); }
  std::uint32_t lastAccess() const { return lastAccess_; }

 private:
  using Path = std::pair<RegKey, std::string>;
  std::map<Path, std::map<std::string, Value>> keys_;
  std::set<Path> writeDenied_;
  std::map<RegKey, Path> open_;
  std::vector<RegKey> closed_;
  RegKey next_ = 0x1000;
  std::uint32_t lastAccess_ = 0;
};

}  // namespace zivra
