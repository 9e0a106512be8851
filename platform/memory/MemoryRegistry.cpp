/*
 * Keeps keys and values in maps and answers open, query and close calls from them. Setup calls
 * fill the maps under case-folded paths; an open turns a path into a new handle, a query follows
 * that handle back to its key, and a close drops it.
 */
#include "platform/memory/MemoryRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace zivra {
namespace {

// Registry paths compare without regard to case, as Windows' do.
std::string folded(std::string_view s) {
  std::string out(s);
  // tolower takes the character as unsigned: a negative char would be undefined behaviour.
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

constexpr std::uint32_t kReadRights = kKeyRead;

}  // namespace

void MemoryRegistry::setValue(RegKey root, const std::string& subKey, const std::string& name,
                              Value value) {
  keys_[{root, folded(subKey)}][folded(name)] = std::move(value);
}

void MemoryRegistry::setText(RegKey root, const std::string& subKey, const std::string& name,
                             const std::string& text, bool terminatingZero) {
  Value v{kRegSz, std::vector<unsigned char>(text.begin(), text.end())};
  if (terminatingZero) v.data.push_back(0);
  setValue(root, subKey, name, std::move(v));
}

void MemoryRegistry::addKey(RegKey root, const std::string& subKey) {
  // Indexing creates an empty key, and leaves the values of an existing one alone.
  keys_[{root, folded(subKey)}];
}

void MemoryRegistry::denyWrite(RegKey root, const std::string& subKey) {
  writeDenied_.insert({root, folded(subKey)});
}

long MemoryRegistry::RegOpenKeyExA(RegKey root, std::string_view subKey, std::uint32_t,
                                   std::uint32_t access, RegKey* result) {
  lastAccess_ = access;
  Path path{root, folded(subKey)};
  // A missing key is reported before a denial, so denyWrite shows only on keys that exist.
  if (!keys_.contains(path)) return kErrorFileNotFound;
  if (writeDenied_.contains(path) && (access & ~kReadRights) != 0) return kErrorAccessDenied;
  RegKey key = next_++;
  open_[key] = path;
  *result = key;
  return kErrorSuccess;
}

long MemoryRegistry::RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                                      unsigned char* data, std::uint32_t* size) {
  auto open = open_.find(key);
  if (open == open_.end()) return kErrorInvalidHandle;
  // at() finds the key: a handle is given only for a path in keys_, and no method removes one.
  const auto& values = keys_.at(open->second);
  auto it = values.find(folded(valueName));
  if (it == values.end()) return kErrorFileNotFound;
  const Value& v = it->second;
  if (type) *type = v.type;
  auto needed = static_cast<std::uint32_t>(v.data.size());
  // "abc" with its zero needs 4 bytes: a 3-byte buffer gets nothing copied, and size becomes 4.
  if (data && needed > *size) {
    *size = needed;
    return kErrorMoreData;
  }
  if (data && needed > 0) std::memcpy(data, v.data.data(), needed);
  *size = needed;
  return kErrorSuccess;
}

long MemoryRegistry::RegCloseKey(RegKey key) {
  // Recorded before the lookup, so unknown and repeated handles are listed too.
  closed_.push_back(key);
  return open_.erase(key) ? kErrorSuccess : kErrorInvalidHandle;
}

}  // namespace zivra
