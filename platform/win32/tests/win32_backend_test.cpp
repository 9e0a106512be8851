// Checks of the Windows backend that need no display: the keyboard's physical Swedish keys,
// the settings in the registry and the file test. Run under Wine by tests/scripts/windows-check.sh.
// Prints each failed check and ends with a non-zero status when any failed.
#include "platform/win32/Win32Platform.h"
#include "platform/win32/tests/Checks.h"

#include <cstdio>
#include <string>

#include "platform/win32/KeyCodes.h"
#include "platform/win32/Text.h"
#include "platform/win32/Win32Registry.h"

namespace {

using zivra::win32test::check;
using zivra::win32test::failures;

std::intptr_t keyMessage(unsigned scanCode, bool extended) {
  return static_cast<std::intptr_t>(1 | (scanCode << 16) | (extended ? 1u << 24 : 0u));
}

void keyCodes() {
  using zivra::keyCodeOf;
  // What a US layout reports for the physical keys, and what the Swedish layout has there.
  check(keyCodeOf(VK_OEM_MINUS, keyMessage(0x0C, false)) == 187, "key right of 0 is '+' (187)");
  check(keyCodeOf(VK_OEM_5, keyMessage(0x2B, false)) == 191, "ISO key left of Enter is 191");
  check(keyCodeOf(VK_OEM_2, keyMessage(0x35, false)) == 189, "key left of right Shift is 189");
  check(keyCodeOf(VK_OEM_PERIOD, keyMessage(0x34, false)) == 190, "period key is 190");
  check(keyCodeOf('0', keyMessage(0x0B, false)) == '0', "main-row 0 stays 48");
  // An AZERTY layout gives the top row other codes; the place decides.
  check(keyCodeOf(0xDE, keyMessage(0x03, false)) == '2', "second key of the top row is '2'");
  // Extended keys share scan codes with the main block and keep their own codes.
  check(keyCodeOf(VK_DIVIDE, keyMessage(0x35, true)) == VK_DIVIDE, "keypad / stays 111");
  check(keyCodeOf(VK_RETURN, keyMessage(0x1C, true)) == VK_RETURN, "keypad Enter stays 13");
  check(keyCodeOf(VK_NUMPAD5, keyMessage(0x4C, false)) == VK_NUMPAD5, "keypad 5 stays 101");
  check(keyCodeOf('C', keyMessage(0x2E, false)) == 'C', "letter C stays 67");
  check(zivra::shiftState(true, false, true) == 5, "Shift+Alt is 5");
  check(zivra::shiftState(false, true, false) == 2, "Ctrl is 2");
}

void settings(zivra::Win32Platform& p) {
  const std::string app = "Zivra backend test " + std::to_string(GetCurrentProcessId());
  const std::wstring appKey = L"Software\\" + zivra::widen(app);
  check(p.getSetting(app, "Licenser", "TStrl", "16") == "16", "absent setting gives fallback");

  p.saveSetting(app, "Licenser", "TStrl", "15,75");
  p.saveSetting(app, "Licenser", "Text", "R\xC3\xA4knare \xC3\xA5\xC3\xA4\xC3\xB6");
  p.saveSetting(app, "Licenser", "Empty", "");
  p.commitSettings();
  check(p.getSetting(app, "Licenser", "TStrl", "16") == "15,75", "saved text reads back");
  check(p.getSetting(app, "Licenser", "Text", "") == "R\xC3\xA4knare \xC3\xA5\xC3\xA4\xC3\xB6",
        "non-ASCII text reads back as UTF-8");
  check(p.getSetting(app, "Licenser", "Empty", "x").empty(), "empty text is not the fallback");
  check(p.getSetting(app, "Andra", "TStrl", "16") == "16", "sections are kept apart");

  // Stored where other tools find it: a REG_SZ under HKCU\Software\<app>\<section>.
  HKEY key = nullptr;
  const std::wstring section = appKey + L"\\Licenser";
  check(RegOpenKeyExW(HKEY_CURRENT_USER, section.c_str(), 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                      &key) == ERROR_SUCCESS,
        "settings key exists");
  if (key) {
    DWORD type = 0;
    wchar_t data[32] = {};
    DWORD size = sizeof(data);
    check(RegQueryValueExW(key, L"TStrl", nullptr, &type, reinterpret_cast<BYTE*>(data), &size) ==
                  ERROR_SUCCESS &&
              type == REG_SZ && std::wstring(data) == L"15,75",
          "TStrl is a REG_SZ");
    // A number entered by hand reads as its decimal text, negative colours included.
    const DWORD number = 0x80000001u;
    RegSetValueExW(key, L"KBkg", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number),
                   sizeof(number));
    RegCloseKey(key);
    check(p.getSetting(app, "Licenser", "KBkg", "0") == "-2147483647",
          "REG_DWORD reads as signed decimal", p.getSetting(app, "Licenser", "KBkg", "0"));
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, appKey.c_str());
  check(p.getSetting(app, "Licenser", "TStrl", "16") == "16", "deleted key gives fallback");
}

// A value stored by hand or by another tool with a type or size that the calculator never
// writes: only text and a number of exactly four bytes are read; anything else is as if the
// value were absent, no byte beyond the value's own is read, and a save puts a text there.
struct OddValue {
  const char* what;
  DWORD type;
  std::string bytes;
  std::string reads;  // what getSetting gives with the fallback "fallback"
};

std::string utf16Bytes(const std::wstring& text) {
  return std::string(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
}

void oddRegistryValues(zivra::Win32Platform& p) {
  const std::string app = "Zivra odd values test " + std::to_string(GetCurrentProcessId());
  const std::wstring section = L"Software\\" + zivra::widen(app) + L"\\Licenser";
  const std::string dword{"\x01\x00\x00\x80", 4};
  const OddValue values[] = {
      {"a number of two bytes", REG_DWORD, std::string("\xdc\x05", 2), "fallback"},
      {"a number of eight bytes", REG_DWORD, dword + dword, "fallback"},
      {"a 64-bit number", REG_QWORD, dword + dword, "fallback"},
      {"a big-endian number", REG_DWORD_BIG_ENDIAN, dword, "fallback"},
      {"bytes", REG_BINARY, "1500", "fallback"},
      {"a list of texts", REG_MULTI_SZ, utf16Bytes(std::wstring(L"1500\0\0", 6)), "fallback"},
      {"no type", REG_NONE, "", "fallback"},
      {"an empty text with no NUL", REG_SZ, "", ""},
      {"a text with no closing NUL", REG_SZ, utf16Bytes(L"1500"), "1500"},
      // An odd byte count: the last, half character is not read.
      {"a text of an odd byte count", REG_SZ, utf16Bytes(L"1500") + "7", "1500"},
      // Longer than any first guess of a buffer.
      {"a long text", REG_SZ, utf16Bytes(std::wstring(100000, L'7')), std::string(100000, '7')},
      {"a lone surrogate", REG_SZ, utf16Bytes(std::wstring(1, wchar_t(0xD800)) + L"5"),
       "\xEF\xBF\xBD"
       "5"},
  };
  for (const OddValue& v : values) {
    HKEY key = nullptr;
    RegCreateKeyExW(HKEY_CURRENT_USER, section.c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr, &key,
                    nullptr);
    const LONG set =
        RegSetValueExW(key, L"KLeft", 0, v.type, reinterpret_cast<const BYTE*>(v.bytes.data()),
                       static_cast<DWORD>(v.bytes.size()));
    RegCloseKey(key);
    check(set == ERROR_SUCCESS, "odd value stored", v.what);
    const std::string got = p.getSetting(app, "Licenser", "KLeft", "fallback");
    check(got == v.reads, "odd value reads", std::string(v.what) + ": " + got);
  }
  // A save replaces a value of any type with a text.
  p.saveSetting(app, "Licenser", "KLeft", "300");
  p.commitSettings();
  HKEY key = nullptr;
  RegOpenKeyExW(HKEY_CURRENT_USER, section.c_str(), 0, KEY_QUERY_VALUE, &key);
  DWORD type = 0;
  wchar_t data[16] = {};
  DWORD size = sizeof(data);
  RegQueryValueExW(key, L"KLeft", nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
  RegCloseKey(key);
  check(type == REG_SZ && std::wstring(data) == L"300", "a save over an odd value writes a text");
  RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\" + zivra::widen(app)).c_str());
}

void files(zivra::Win32Platform& p) {
  wchar_t dir[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, dir);
  const std::wstring file = std::wstring(dir) + L"zivra-backend-test.txt";
  HANDLE h = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  check(p.fileExists(zivra::narrowAnsi(file)), "a file exists");
  check(!p.fileExists(zivra::narrowAnsi(dir)), "a folder is not a file");
  DeleteFileW(file.c_str());
  check(!p.fileExists(zivra::narrowAnsi(file)), "a deleted file does not exist");
  check(!p.fileExists(""), "the empty path is no file");
  check(!p.startProgram(zivra::narrowAnsi(file)), "a missing program does not start");
}

// A System Information folder whose name has an "å": the registry's "A" functions give its
// path in the ANSI code page, and the file test and the start take it in that code page.
void ansiPaths(zivra::Win32Platform& p) {
  check(GetACP() != CP_UTF8, "the ANSI code page is a single-byte one");
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring folder =
      std::wstring(temp) + L"Zivr\u00E5 " + std::to_wstring(GetCurrentProcessId());
  const std::wstring program = folder + L"\\MSINFO32.EXE";
  wchar_t system[MAX_PATH] = {};
  GetSystemDirectoryW(system, MAX_PATH);
  CreateDirectoryW(folder.c_str(), nullptr);
  check(CopyFileW((std::wstring(system) + L"\\hostname.exe").c_str(), program.c_str(), FALSE) != 0,
        "a program copied into the folder");

  // The folder's name as the registry stores it, read back through Win32Registry.
  const std::wstring keyPath =
      L"Software\\Zivra backend test " + std::to_wstring(GetCurrentProcessId());
  HKEY key = nullptr;
  RegCreateKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                  nullptr);
  RegSetValueExW(key, L"MSINFO", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                 static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
  zivra::Win32Registry registry;
  zivra::RegKey opened = 0;
  registry.RegOpenKeyExA(reinterpret_cast<zivra::RegKey>(HKEY_CURRENT_USER),
                         zivra::narrowAnsi(keyPath), 0, zivra::kKeyRead, &opened);
  unsigned char data[1024] = {};
  std::uint32_t size = sizeof(data);
  std::uint32_t type = 0;
  const long rc = registry.RegQueryValueExA(opened, "MSINFO", &type, data, &size);
  registry.RegCloseKey(opened);
  check(rc == 0 && size > 0, "the folder's value reads back");
  const std::string text(reinterpret_cast<const char*>(data), size > 0 ? size - 1 : 0);
  check(text != zivra::narrow(folder), "the value is not UTF-8", text);

  check(p.fileExists(text + "\\MSINFO32.EXE"), "the program in the folder with an \u00E5 exists");
  check(p.startProgram(text + "\\MSINFO32.EXE"), "the program in the folder with an \u00E5 starts");
  check(!p.fileExists(text + "\\MISSING.EXE"), "a missing program there does not exist");

  RegDeleteTreeW(HKEY_CURRENT_USER, keyPath.c_str());
  for (int i = 0; i < 50 && !DeleteFileW(program.c_str()); ++i) Sleep(100);
  RemoveDirectoryW(folder.c_str());
}

}  // namespace

int main() {
  keyCodes();
  zivra::Win32Platform platform{"Zivra"};
  settings(platform);
  oddRegistryValues(platform);
  files(platform);
  ansiPaths(platform);
  const std::string sep = platform.decimalSeparator();
  check(sep.size() == 1, "decimal separator is one character", sep);
  return zivra::win32test::finish("win32 backend");
}
