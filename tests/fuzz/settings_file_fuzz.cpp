// Fuzzes the Linux settings file's reading and writing: any bytes as the file's text, and any
// texts as the values the calculator stores. Whatever a file holds, what the calculator then writes
// must read back as the same sections, keys and texts; and every text it writes reads back
// as itself.
#include <QByteArray>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/settings/SettingsTable.h"
#include "platform/qt/SettingsFile.h"

namespace {

using zivra::SettingsFile;

[[noreturn]] void fail(const char* what, const QByteArray& text) {
  std::fprintf(stderr, "settings file fuzz: %s; the file written:\n%s\n", what, text.constData());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

  // A file as found: what is read of it is written so that it reads back the same.
  const SettingsFile::Sections read = SettingsFile::parse(input);
  const QByteArray written = SettingsFile::format(read);
  if (SettingsFile::parse(written) != read)
    fail("a file read and written reads back otherwise", written);
  if (SettingsFile::format(SettingsFile::parse(written)) != written)
    fail("writing what was read back changes the file", written);

  // The stored values, in the order of the calculator's table, as texts separated by NUL
  // bytes: each reads back as itself.
  SettingsFile::Sections mine;
  const std::string_view all(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  for (const zivra::SettingDef& setting : zivra::kSettings) {
    if (start > all.size()) break;
    const std::size_t end = std::min(all.find('\0', start), all.size());
    mine[std::string(zivra::kSettingsSection)][std::string(setting.key)] =
        std::string(all.substr(start, end - start));
    start = end + 1;
  }
  const QByteArray saved = SettingsFile::format(mine);
  if (SettingsFile::parse(saved) != mine) fail("a text written reads back otherwise", saved);
  return 0;
}
