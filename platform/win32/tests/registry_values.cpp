// Writes the calculator's settings in the registry as no save of its own leaves them, for
// tests/scripts/windows-registry-check.sh: values of the wrong type or size, empty, huge or without
// their closing NUL, each case a table of raw values.
//   registry_values.exe CASE     (none, wrong-types, huge, carrying)
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Value {
  const wchar_t* name;
  DWORD type;
  std::vector<BYTE> data;
};

std::vector<BYTE> utf16(std::wstring_view text, bool closingNul = true) {
  std::vector<BYTE> bytes(reinterpret_cast<const BYTE*>(text.data()),
                          reinterpret_cast<const BYTE*>(text.data() + text.size()));
  if (closingNul) bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

std::vector<BYTE> dword(DWORD v) {
  std::vector<BYTE> bytes(sizeof v);
  std::memcpy(bytes.data(), &v, sizeof v);
  return bytes;
}

std::vector<Value> values(std::string_view name) {
  const std::wstring nines(1000000, L'9');
  if (name == "wrong-types") {
    return {
        {L"TStrl", REG_BINARY, utf16(L"32")},  // the UTF-16 text of a usable size, as binary
        {L"KLeft", REG_QWORD, {100, 0, 0, 0, 0, 0, 0, 0}},
        {L"KTop", REG_DWORD, {100, 0}},  // a DWORD of two bytes
        {L"VPBer", REG_MULTI_SZ, utf16(std::wstring(L"True\0", 5))},
        {L"KBkg", REG_NONE, {}},
        {L"KSBkg", REG_SZ, utf16(L"")},
        {L"KOBkg", REG_DWORD, {255}},  // one byte
    };
  }
  if (name == "huge") {
    std::vector<BYTE> odd = utf16(L"3000", false);
    odd.push_back('1');  // half a character
    return {
        {L"TStrl", REG_SZ, utf16(nines)},  // a number too large to use
        {L"KLeft", REG_SZ, utf16(nines)},          {L"KTop", REG_SZ, odd},
        {L"VPBer", REG_SZ, utf16(L"True", false)},  // no closing NUL
        {L"KBkg", REG_SZ, utf16(nines)},           {L"KSBkg", REG_SZ, utf16(L"-" + nines)},
        {L"KOBkg", REG_EXPAND_SZ, utf16(L"")},
    };
  }
  if (name == "carrying") {
    // A DWORD is read as its number, an expandable string as its text.
    return {{L"TStrl", REG_DWORD, dword(24)}, {L"KOBkg", REG_EXPAND_SZ, utf16(L"255")}};
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view name = argc > 1 ? argv[1] : "";
  if (name != "none" && values(name).empty()) {
    std::fprintf(stderr, "usage: registry_values none|wrong-types|huge|carrying\n");
    return 2;
  }
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\VELMO Zivra");
  if (name == "none") return 0;
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, L"Software\\VELMO Zivra\\Licenser", 0, nullptr, 0,
                      KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS) {
    std::fprintf(stderr, "registry_values: the settings key could not be created\n");
    return 1;
  }
  int status = 0;
  for (const Value& v : values(name)) {
    if (RegSetValueExW(key, v.name, 0, v.type, v.data.empty() ? nullptr : v.data.data(),
                       static_cast<DWORD>(v.data.size())) != ERROR_SUCCESS) {
      std::fprintf(stderr, "registry_values: %ls could not be written\n", v.name);
      status = 1;
    }
  }
  RegCloseKey(key);
  return status;
}
