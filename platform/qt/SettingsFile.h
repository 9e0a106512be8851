// The per-user settings file on Linux, read and written by the backend itself: a small INI
// text of plain text values, "[section]" and "key=value" lines, in the layout that Qt's
// settings class wrote for earlier versions, so that every file written so far reads back.
//
// It does not use Qt's settings class: that class continues a line ending in a backslash,
// turns "@Variant(...)" values into arbitrary objects (images included), blocks on a FIFO,
// waits on lock files left behind by a killed process, and replaces whatever a symlink points
// to. Here the file is read without blocking and only when it is a regular file, values are
// plain text and nothing else, and a save writes a new file and renames it over the old one
// (WholeFile.h), and only ever replaces a regular file of the user's own that the user may
// write.
#pragma once

#include <QByteArray>
#include <QString>
#include <map>
#include <optional>
#include <string>

namespace zivra {

class SettingsFile {
 public:
  // The sections of a file, each a map of its keys to their texts.
  using Sections = std::map<std::string, std::map<std::string, std::string>>;

  // Only the first kMaxBytes of a file are read: the calculator's own file holds a few
  // hundred bytes, and a huge one must not hold up the start.
  static constexpr qint64 kMaxBytes = 1 << 20;

  // The path as the system's bytes, which need not be UTF-8.
  explicit SettingsFile(std::string path) : path_(std::move(path)) {}
  explicit SettingsFile(const QString& path);

  // The file of an application, "<app>.conf" in the user's configuration folder, as Qt's
  // settings class named it: $XDG_CONFIG_HOME when it is an absolute path, else ~/.config.
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask, so that the
  // settings do not depend on the folder the program was started in. The bytes of the
  // environment are kept as they are.
  static std::string pathFor(std::string_view app);

  std::optional<std::string> value(const std::string& section, const std::string& key);
  void setValue(const std::string& section, const std::string& key, std::string text);
  // Writes the file whole when something was set; on failure throws PlatformError and
  // leaves the file on disk as it was.
  void save();

  const std::string& path() const { return path_; }

  // The text of a file, and a file's text: exposed for the tests of the format.
  static Sections parse(const QByteArray& text);
  static QByteArray format(const Sections& sections);

 private:
  void load();

  std::string path_;
  Sections sections_;
  bool loaded_ = false;
  bool changed_ = false;
};

}  // namespace zivra
