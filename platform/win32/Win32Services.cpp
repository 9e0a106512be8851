// The window system's services: message boxes, the beep, the colour dialog, screen metrics,
// the locale, the per-user settings in the registry, and starting programs.
#include "platform/win32/Win32Platform.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/win32/Text.h"

namespace zivra {
namespace {

// An open registry key, closed when it goes.
class OpenKey {
 public:
  OpenKey() = default;
  ~OpenKey() {
    if (key_) RegCloseKey(key_);
  }
  OpenKey(const OpenKey&) = delete;
  OpenKey& operator=(const OpenKey&) = delete;
  HKEY* out() { return &key_; }
  HKEY get() const { return key_; }

 private:
  HKEY key_ = nullptr;
};

// The lock that a commit of the settings holds, one for the user's session ("Local\").
constexpr wchar_t kSettingsLockName[] = L"Local\\VELMO Zivra settings";

// A named mutex held for one scope. A holder that ended without releasing it (killed in the
// middle of a save) leaves it abandoned, which passes it on all the same. Should it not come
// within the time (a holder that hangs), the values are written without it rather than lost.
class SessionLock {
 public:
  explicit SessionLock(const wchar_t* name) : mutex_(CreateMutexW(nullptr, FALSE, name)) {
    if (mutex_) {
      const DWORD got = WaitForSingleObject(mutex_, kWaitMs);
      held_ = got == WAIT_OBJECT_0 || got == WAIT_ABANDONED;
    }
  }
  ~SessionLock() {
    if (held_) ReleaseMutex(mutex_);
    if (mutex_) CloseHandle(mutex_);
  }
  SessionLock(const SessionLock&) = delete;
  SessionLock& operator=(const SessionLock&) = delete;

 private:
  static constexpr DWORD kWaitMs = 5000;
  HANDLE mutex_;
  bool held_ = false;
};

// HKEY_CURRENT_USER\Software\<application>\<section>
std::wstring settingsPath(std::string_view app, std::string_view section) {
  return L"Software\\" + widen(app) + L"\\" + widen(section);
}

}  // namespace

void Win32Platform::beep() {
  MessageBeep(MB_OK);
}

void Win32Platform::messageBox(std::string_view text, MessageStyle style, std::string_view title) {
  const std::wstring caption = widen(title.empty() ? std::string_view(appTitle_) : title);
  const UINT type = style == MessageStyle::Information ? MB_OK | MB_ICONINFORMATION : MB_OK;
  const DialogTheme::Scope themed(dialogTheme_);
  MessageBoxW(ownerWindow(), widen(text).c_str(), caption.c_str(), type);
}

float Win32Platform::screenWidth() const {
  return static_cast<float>(GetSystemMetrics(SM_CXSCREEN)) * twipsPerPixelY();
}

float Win32Platform::screenHeight() const {
  return static_cast<float>(GetSystemMetrics(SM_CYSCREEN)) * twipsPerPixelY();
}

std::vector<ScreenArea> Win32Platform::monitors() const {
  std::vector<RECT> found;
  std::size_t primary = 0;
  struct Collect {
    std::vector<RECT>* rects;
    std::size_t* primary;
  } collect{&found, &primary};
  EnumDisplayMonitors(
      nullptr, nullptr,
      [](HMONITOR handle, HDC, LPRECT, LPARAM data) -> BOOL {
        auto* c = reinterpret_cast<Collect*>(data);
        MONITORINFO info{.cbSize = sizeof(MONITORINFO)};
        if (!GetMonitorInfoW(handle, &info)) return TRUE;
        if (info.dwFlags & MONITORINFOF_PRIMARY) *c->primary = c->rects->size();
        c->rects->push_back(info.rcMonitor);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&collect));
  if (found.empty()) {
    found.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
  }
  // The primary one first.
  std::rotate(found.begin(), found.begin() + static_cast<std::ptrdiff_t>(primary),
              found.begin() + static_cast<std::ptrdiff_t>(primary) + 1);
  const float t = twipsPerPixelY();
  std::vector<ScreenArea> areas;
  for (const RECT& m : found) {
    areas.push_back({.left = static_cast<float>(m.left) * t,
                     .top = static_cast<float>(m.top) * t,
                     .width = static_cast<float>(m.right - m.left) * t,
                     .height = static_cast<float>(m.bottom - m.top) * t});
  }
  return areas;
}

float Win32Platform::twipsPerPixelY() const {
  return static_cast<float>(1440.0 / dpi_);
}

FrameMetrics Win32Platform::frameMetrics() const {
  return {.border = GetSystemMetrics(SM_CYBORDER),
          .caption = GetSystemMetrics(SM_CYCAPTION),
          .menuBar = GetSystemMetrics(SM_CYMENU)};
}

std::string Win32Platform::decimalSeparator() const {
  // Only the separator: digits are never grouped and the minus sign stays "-".
  std::array<wchar_t, 8> buffer{};
  const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, buffer.data(),
                                static_cast<int>(buffer.size()));
  if (n <= 1) return ".";
  return narrow(std::wstring_view(buffer.data(), static_cast<std::size_t>(n - 1)));
}

Colour Win32Platform::chooseColour(Colour start, ColourDialogFlags flags) {
  CHOOSECOLORW cc{};
  cc.lStructSize = sizeof(cc);
  cc.hwndOwner = ownerWindow();
  // A system-colour reference opens on the colour it stands for now.
  cc.rgbResult = resolve(start);
  cc.lpCustColors = customColours_.data();
  cc.Flags = 0;
  if (hasFlag(flags, ColourDialogFlags::StartColour)) cc.Flags |= CC_RGBINIT;
  if (hasFlag(flags, ColourDialogFlags::FullOpen)) cc.Flags |= CC_FULLOPEN;
  DWORD error = 0;
  const DialogTheme::Scope themed(dialogTheme_);
  if (colourDialog_.choose(cc, error)) return static_cast<Colour>(cc.rgbResult & 0xFFFFFF);
  if (error == 0) return start;  // cancelled: the start colour, unchanged
  throw PlatformError(static_cast<int>(error), "the colour dialog could not be shown");
}

std::string Win32Platform::getSetting(std::string_view app, std::string_view section,
                                      std::string_view key, std::string_view fallback) {
  OpenKey k;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, settingsPath(app, section).c_str(), 0, KEY_QUERY_VALUE,
                    k.out()) != ERROR_SUCCESS) {
    return std::string(fallback);
  }
  const std::wstring name = widen(key);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, nullptr, &size) != ERROR_SUCCESS) {
    return std::string(fallback);
  }
  std::vector<BYTE> data(size + sizeof(wchar_t));
  LONG rc = ERROR_MORE_DATA;
  while (rc == ERROR_MORE_DATA) {
    // The value may grow between the two reads.
    size = static_cast<DWORD>(data.size());
    rc = RegQueryValueExW(k.get(), name.c_str(), nullptr, &type, data.data(), &size);
    if (rc == ERROR_MORE_DATA) data.resize(size + sizeof(wchar_t));
  }
  if (rc != ERROR_SUCCESS) return std::string(fallback);
  if (type == REG_SZ || type == REG_EXPAND_SZ) {
    std::wstring text(reinterpret_cast<const wchar_t*>(data.data()), size / sizeof(wchar_t));
    // Stored strings usually end in a NUL, which is not part of the text.
    while (!text.empty() && text.back() == L'\0') text.pop_back();
    return narrow(text);
  }
  // A number entered by hand is read as its decimal text.
  if (type == REG_DWORD && size == sizeof(DWORD)) {
    DWORD value = 0;
    std::memcpy(&value, data.data(), sizeof(value));
    return std::to_string(static_cast<std::int32_t>(value));
  }
  return std::string(fallback);
}

void Win32Platform::saveSetting(std::string_view app, std::string_view section,
                                std::string_view key, std::string_view value) {
  pendingSettings_.push_back(
      {std::string(app), std::string(section), std::string(key), std::string(value)});
}

void Win32Platform::commitSettings() {
  const std::vector<PendingSetting> pending = std::exchange(pendingSettings_, {});
  // Every calculator of this session writes its values under the same lock, so that two
  // closed at the same moment (a logoff) leave one's values whole, never one's font size
  // beside the other's position.
  const SessionLock lock(kSettingsLockName);
  for (const PendingSetting& s : pending) {
    OpenKey k;
    LONG rc = RegCreateKeyExW(HKEY_CURRENT_USER, settingsPath(s.app, s.section).c_str(), 0, nullptr,
                              REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr, k.out(), nullptr);
    if (rc == ERROR_SUCCESS) {
      const std::wstring text = widen(s.value);
      rc = RegSetValueExW(k.get(), widen(s.key).c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    // The values written before the failing one keep their new texts.
    if (rc != ERROR_SUCCESS) {
      throw PlatformError(static_cast<int>(rc),
                          "the setting " + s.key + " could not be written to the registry");
    }
  }
}

Registry& Win32Platform::registry() {
  return *registry_;
}

bool Win32Platform::startProgram(std::string_view path) {
  if (path.empty()) return false;
  // The program at exactly this path, with no arguments: no shell and no command line that
  // could be split at blanks. The path is the registry's text, in the ANSI code page.
  const std::wstring application = widenAnsi(path);
  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(application.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

bool Win32Platform::fileExists(std::string_view path) const {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(widenAnsi(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES &&
         !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

std::string Win32Platform::keyLabel(unsigned scanCode) const {
  // The scan code through the layout of this thread now: its key, then the character that key
  // types unshifted (the top bit marks a dead key, which shows its accent all the same).
  const HKL layout = GetKeyboardLayout(0);
  const UINT key = MapVirtualKeyExW(scanCode, MAPVK_VSC_TO_VK_EX, layout);
  if (key == 0) return {};
  const UINT typed = MapVirtualKeyExW(key, MAPVK_VK_TO_CHAR, layout) & 0x7FFFFFFFu;
  if (typed < 0x20 || typed > 0xFFFF) return {};
  wchar_t shown[2] = {static_cast<wchar_t>(typed), L'\0'};
  CharUpperW(shown);
  return narrow(std::wstring(shown));
}

}  // namespace zivra
