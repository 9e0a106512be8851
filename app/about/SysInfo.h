// Finding and starting the operating system's System Information tool through two registry
// values, and reading one registry value as text.
#pragma once

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/Registry.h"

namespace zivra {

// Where System Information names itself (the program) and, failing that, its folder.
inline constexpr std::string_view kMsinfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
inline constexpr std::string_view kMsinfoValue = "PATH";
inline constexpr std::string_view kMsinfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
inline constexpr std::string_view kMsinfoLocationValue = "MSINFO";
inline constexpr std::string_view kMsinfoProgram = "\\MSINFO32.EXE";
inline constexpr std::string_view kSysInfoUnavailable =
    "System Information Is Unavailable At This Time";

// Reads the value subKeyRef of the key keyName under root into keyVal.
// REG_SZ gives the text without its terminating zero (a text stored without one comes back
// whole); REG_DWORD gives the number in plain decimal digits; any other type leaves keyVal
// as it was. Every failure (the key cannot be opened for reading, the value is missing, is
// empty, or is longer than 1024 bytes) gives false and an empty keyVal. The key is closed on
// every path. The bytes are passed on as the registry layer gives them.
bool GetKeyValue(Registry& registry, RegKey root, const std::string& keyName,
                 const std::string& subKeyRef, std::string& keyVal);

// Starts System Information, or tells the user that it is unavailable.
void StartSysInfo(Platform& platform);

}  // namespace zivra
