#include "app/about/SysInfo.h"

#include <array>
#include <cstdint>

#include "app/Version.h"

namespace zivra {
namespace {

// The value may be as long as this buffer, not longer.
constexpr std::uint32_t kValueBufferSize = 1024;

// The returned bytes of a REG_DWORD hold the number least significant byte first; a zero
// top byte has already been taken for a terminating zero, so fewer than four bytes are
// padded with zeros.
std::string dwordText(std::string_view bytes) {
  std::uint32_t number = 0;
  const std::size_t count = bytes.size() < 4 ? bytes.size() : 4;
  for (std::size_t i = count; i-- > 0;) {
    number = (number << 8) | static_cast<unsigned char>(bytes[i]);
  }
  return std::to_string(number);
}

}  // namespace

bool GetKeyValue(Registry& registry, RegKey root, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal) {
  RegKey key = 0;
  // A failed open leaves the handle at 0; closing it anyway is harmless and keeps one rule
  // for every path.
  auto fail = [&] {
    keyVal.clear();
    registry.RegCloseKey(key);
    return false;
  };

  // Read access only: a standard user is refused write access to HKEY_LOCAL_MACHINE, and
  // reading is all this lookup does.
  if (registry.RegOpenKeyExA(root, keyName, 0, kKeyRead, &key) != kErrorSuccess) return fail();

  std::array<unsigned char, kValueBufferSize> buffer{};
  std::uint32_t size = kValueBufferSize;
  std::uint32_t type = kRegNone;
  // A value longer than the buffer answers kErrorMoreData, which fails like any other result.
  if (registry.RegQueryValueExA(key, subKeyRef, &type, buffer.data(), &size) != kErrorSuccess) {
    return fail();
  }
  if (size == 0 || size > kValueBufferSize) return fail();

  // Texts are usually stored with their terminating zero, but not always.
  const std::size_t length = buffer[size - 1] == 0 ? size - 1 : size;
  const std::string text(reinterpret_cast<const char*>(buffer.data()), length);

  switch (type) {
    case kRegSz: keyVal = text; break;
    case kRegDword: keyVal = dwordText(text); break;
    default: break;  // keyVal keeps what it had
  }
  registry.RegCloseKey(key);
  return true;
}

void StartSysInfo(Platform& platform) {
  try {
    Registry& registry = platform.registry();
    std::string path;
    // The first value names the program itself; it is started as it stands.
    if (GetKeyValue(registry, kHkeyLocalMachine, std::string(kMsinfoKey), std::string(kMsinfoValue),
                    path)) {
      if (platform.startProgram(path)) return;
    } else if (GetKeyValue(registry, kHkeyLocalMachine, std::string(kMsinfoLocationKey),
                           std::string(kMsinfoLocationValue), path) &&
               platform.fileExists(path + std::string(kMsinfoProgram))) {
      // The second value names the program's folder.
      path += kMsinfoProgram;
      if (platform.startProgram(path)) return;
    }
  } catch (...) {
    // Whatever went wrong, the user gets the one message below.
  }
  platform.messageBox(kSysInfoUnavailable, MessageStyle::Plain, kAppTitle);
}

}  // namespace zivra
