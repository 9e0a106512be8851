#include "platform/qt/SettingsFile.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/Platform.h"
#include "platform/qt/WholeFile.h"

namespace zivra {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string trimmed(std::string_view s) {
  const char* blanks = " \t\r";
  const std::size_t first = s.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return std::string(s.substr(first, s.find_last_not_of(blanks) - first + 1));
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void appendUtf8(std::string& out, unsigned cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// A value as Qt's settings class wrote a text: quoted parts, backslash escapes (\xHHHH for a
// character), and a comma outside quotes between the items of a list, which here is one text
// with its commas. A lone backslash at the end stays a backslash: no line continues onto the
// next. Empty when the value is not plain text ("@Variant(...)", "@ByteArray(...)" and the
// like); "@@" stands for a text beginning with "@".
std::optional<std::string> plainText(std::string_view raw) {
  std::string out;
  bool quoted = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    const char c = raw[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (c == '\\' && i + 1 < raw.size()) {
      const char e = raw[++i];
      switch (e) {
        case 'a': out += '\a'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'v': out += '\v'; break;
        case 'x': {
          // All the hex digits that follow, as Qt reads them (it writes a digit after an
          // escape as an escape of its own).
          unsigned cp = 0;
          while (i + 1 < raw.size() && hexDigit(raw[i + 1]) >= 0) {
            cp = std::min(cp * 16 + static_cast<unsigned>(hexDigit(raw[++i])), 0x110000u);
          }
          appendUtf8(out, cp);
          break;
        }
        default: out += e; break;  // \" \' \\ \? and anything else as itself
      }
    } else if (c == ',' && !quoted) {
      // Qt reads the list "a, b" as two items and joins nothing; the blanks around the comma
      // are its separator's.
      while (!out.empty() && (out.back() == ' ' || out.back() == '\t')) out.pop_back();
      out += ',';
      while (i + 1 < raw.size() && (raw[i + 1] == ' ' || raw[i + 1] == '\t')) ++i;
    } else {
      out += c;
    }
  }
  if (out.starts_with("@@")) return out.substr(1);
  if (out.starts_with('@')) return std::nullopt;
  return out;
}

// A value up to a comment: a ";" outside quotes ends it, as in "VPBer=True ; shown".
std::string_view withoutComment(std::string_view raw) {
  bool quoted = false;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\') {
      ++i;  // an escaped character, a quote or a ";" among them, is the value's
    } else if (raw[i] == '"') {
      quoted = !quoted;
    } else if (raw[i] == ';' && !quoted) {
      return raw.substr(0, i);
    }
  }
  return raw;
}

// A text written so that plainText reads it back unchanged and Qt's settings class, which
// wrote the files of earlier versions, would too.
std::string escaped(const std::string& text) {
  std::string out;
  bool quote = text.empty() ? false : (text.front() == ' ' || text.back() == ' ');
  for (char c : text)
    if (c == ',' || c == ';' || c == '=' || c == '#') quote = true;
  bool afterEscape = false;  // a hex digit right after \xHHHH would join it
  for (unsigned char c : text) {
    const bool hex = hexDigit(static_cast<char>(c)) >= 0;
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F || (afterEscape && hex)) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
    afterEscape = c < 0x20 || c == 0x7F || (afterEscape && hex);
  }
  if (out.starts_with('@')) out.insert(0, "@");
  return quote ? '"' + out + '"' : out;
}

PlatformError saveError(const std::string& path, const std::string& why) {
  return PlatformError(1, "the settings could not be saved to " + path + ": " + why);
}

// An environment variable's bytes when it holds an absolute path, else empty.
std::string absoluteFromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

std::string homeFolder() {
  std::string home = absoluteFromEnvironment("HOME");
  if (!home.empty()) return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "/";
}

// Makes the folder and those above it that are missing, for the user alone (0700, as the XDG
// rules ask of a configuration folder that is created). A failure shows in the save after it.
void makeFolders(const std::string& folder) {
  for (std::size_t at = folder.find('/', 1);; at = folder.find('/', at + 1)) {
    const std::string part = folder.substr(0, at);
    if (!part.empty()) ::mkdir(part.c_str(), 0700);
    if (at == std::string::npos) break;
  }
}

std::string realPath(const std::string& path) {
  const std::unique_ptr<char, void (*)(void*)> resolved(::realpath(path.c_str(), nullptr),
                                                        std::free);
  return resolved ? std::string(resolved.get()) : std::string();
}

}  // namespace

SettingsFile::SettingsFile(const QString& path) : path_(QFile::encodeName(path).toStdString()) {}

std::string SettingsFile::pathFor(std::string_view app) {
  std::string folder = absoluteFromEnvironment("XDG_CONFIG_HOME");
  if (folder.empty()) folder = homeFolder() + "/.config";
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder + '/' + std::string(app) + ".conf";
}

SettingsFile::Sections SettingsFile::parse(const QByteArray& text) {
  Sections sections;
  std::string section = "General";
  std::string_view all(text.constData(), static_cast<std::size_t>(text.size()));
  // A byte-order mark, as an editor may put at the start, is no part of the first line.
  if (all.starts_with(kByteOrderMark)) all.remove_prefix(kByteOrderMark.size());
  std::size_t start = 0;
  while (start < all.size()) {
    // CR, LF and CR LF all end a line; the empty line between CR and LF is skipped below.
    std::size_t end = all.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = all.size();
    const std::string line = trimmed(all.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    if (line.front() == '[') {
      // "[ Licenser ]" names the section Licenser; a comment may follow the bracket.
      const std::size_t close = line.rfind(']');
      section = trimmed(close == std::string::npos ? std::string_view(line).substr(1)
                                                   : std::string_view(line).substr(1, close - 1));
      continue;
    }
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) continue;
    const std::string key = trimmed(std::string_view(line).substr(0, eq));
    if (std::optional<std::string> value =
            plainText(trimmed(withoutComment(std::string_view(line).substr(eq + 1)))))
      sections[section][key] = std::move(*value);  // a later line for the same key wins
  }
  return sections;
}

QByteArray SettingsFile::format(const Sections& sections) {
  std::string out;
  for (const auto& [section, keys] : sections) {
    if (keys.empty()) continue;
    if (!out.empty()) out += '\n';
    out += '[' + section + "]\n";
    for (const auto& [key, text] : keys) out += key + '=' + escaped(text) + '\n';
  }
  return QByteArray::fromStdString(out);
}

void SettingsFile::load() {
  loaded_ = true;
  // Without blocking (a FIFO in its place would wait for a writer for ever), and only a
  // regular file: anything else counts as no settings at all.
  const int fd = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat st {};
  QByteArray text;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
    text.resize(static_cast<qsizetype>(std::min<qint64>(st.st_size, kMaxBytes)));
    qsizetype got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, static_cast<std::size_t>(text.size() - got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += n;
    }
    text.truncate(got);
    // Cut off at the limit: the last, partial line is not a value.
    if (st.st_size > kMaxBytes) text.truncate(text.lastIndexOf('\n') + 1);
  }
  ::close(fd);
  sections_ = parse(text);
}

std::optional<std::string> SettingsFile::value(const std::string& section, const std::string& key) {
  if (!loaded_) load();
  auto s = sections_.find(section);
  if (s == sections_.end()) return std::nullopt;
  auto k = s->second.find(key);
  if (k == s->second.end()) return std::nullopt;
  return k->second;
}

void SettingsFile::setValue(const std::string& section, const std::string& key, std::string text) {
  if (!loaded_) load();
  sections_[section][key] = std::move(text);
  changed_ = true;
}

void SettingsFile::save() {
  if (!changed_) return;
  // The file replaced is the one named, or the file a symlink there points to (settings kept
  // in a dotfiles folder); it must be a regular file of the user's own. A device, a FIFO, a
  // folder or another user's file is never replaced.
  std::string target = path_;
  struct stat st {};
  if (::lstat(path_.c_str(), &st) == 0) {
    if (S_ISLNK(st.st_mode)) {
      target = realPath(path_);
      if (target.empty()) throw saveError(path_, "it is a symlink to nothing");
      if (::lstat(target.c_str(), &st) != 0) throw saveError(path_, std::strerror(errno));
    }
    if (!S_ISREG(st.st_mode)) throw saveError(target, "it is not a regular file");
    if (st.st_uid != ::geteuid()) throw saveError(target, "it belongs to another user");
    // A file the user made read-only keeps the settings it holds, as Qt's settings class,
    // which saved the earlier versions, left it: a new file renamed over it would replace it
    // all the same.
    if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
      throw saveError(target, std::strerror(errno));
  } else if (errno != ENOENT) {
    throw saveError(path_, std::strerror(errno));
  } else {
    makeFolders(folderOf(path_));
  }

  // A new file takes the old one's permissions; a first one is the user's alone.
  const mode_t mode = S_ISREG(st.st_mode) ? (st.st_mode & 07777) : 0600;
  replaceWhole(target, format(sections_), mode);
  removeCutOffSaves(target);
  changed_ = false;
}

}  // namespace zivra
