// Folder names that are not UTF-8 (caf\xE9, "café" in Latin-1) and configuration folders given
// as relative paths: the settings file and System Information are found under the bytes the
// environment gives, never under a text conversion of them.
#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "app/about/SysInfo.h"
#include "platform/qt/SettingsFile.h"

using zivra::SettingsFile;

namespace {

constexpr char kLatin1Cafe[] = "caf\xE9";        // not UTF-8
// EF BF BD is the UTF-8 form of U+FFFD, the replacement character a decoder puts in for a byte it
// cannot read; finding a folder of this name means the path went through text.
constexpr char kReplaced[] = "caf\xEF\xBF\xBD";  // what a text conversion makes of it

// A path as bytes, whichever way the store hands it over.
[[maybe_unused]] std::string bytes(const std::string& path) {
  return path;
}
// Overload resolution picks the version that fits what `pathFor` returns, so the other one can
// stay uncalled; hence `maybe_unused` on both.
[[maybe_unused]] std::string bytes(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// `lstat` does not follow links, so a dangling symbolic link counts as existing; any failure of
// the call reads as "not there".
bool exists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

bool writeFile(const std::string& path, const std::string& text, mode_t mode = 0600) {
  FILE* f = std::fopen(path.c_str(), "w");
  if (!f) return false;
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // `fclose` comes first so that the stream is closed even after a short write, and its result
  // catches a failed flush. `chmod` then sets the exact mode, which the umask would otherwise
  // narrow.
  return std::fclose(f) == 0 && ok && ::chmod(path.c_str(), mode) == 0;
}

// A file that cannot be opened gives an empty string, so a comparison with expected contents fails
// by itself.
std::string readFile(const std::string& path) {
  std::string text;
  if (FILE* f = std::fopen(path.c_str(), "r")) {
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
    std::fclose(f);
  }
  return text;
}

// A System Information program that leaves a mark when it runs.
class StartingPlatform : public zivra::qttest::TestPlatform {
 public:
  // Skips the recording override in TestPlatform and really starts the program, while message
  // boxes are still collected in `messages`.
  bool startProgram(std::string_view path) override { return QtPlatform::startProgram(path); }
};

// Restores an environment variable when the test ends.
class EnvScope {
 public:
  // The value is copied because a later `setenv` may invalidate the pointer from `getenv`. The
  // name is kept as a pointer only, so it must outlive the scope; a string literal does.
  explicit EnvScope(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    if (v) old_ = v;
    had_ = v != nullptr;
  }
  ~EnvScope() {
    // An unset variable and an empty one are different states, and `old_` is empty for both;
    // `had_` tells them apart.
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }
  void set(const std::string& value) const { ::setenv(name_, value.c_str(), 1); }
  void unset() const { ::unsetenv(name_); }

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

}  // namespace

class BytePathsTest : public QObject {
  Q_OBJECT

 private:
  // Replaced in `init`, which Qt Test runs before each test function and each data row, so every
  // row starts in an empty folder and the previous one is deleted.
  std::unique_ptr<QTemporaryDir> dir_;
  std::string root() const { return QFile::encodeName(dir_->path()).toStdString(); }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  void settingsInAFolderNamedInAnotherEncoding() {
    const EnvScope config("XDG_CONFIG_HOME");
    const std::string folder = root() + '/' + kLatin1Cafe;
    QCOMPARE(::mkdir(folder.c_str(), 0700), 0);
    const std::string file = folder + "/VELMO Zivra.conf";
    QVERIFY(writeFile(file, "[Licenser]\nKLeft=1500\n"));
    config.set(folder);
    QCOMPARE(bytes(SettingsFile::pathFor("VELMO Zivra")), file);

    zivra::qttest::TestPlatform platform;
    // The default "-1" would come back if the file were not found under its raw bytes.
    QCOMPARE(platform.getSetting("VELMO Zivra", "Licenser", "KLeft", "-1"), "1500");
    platform.saveSetting("VELMO Zivra", "Licenser", "TStrl", "24");
    platform.commitSettings();
    QCOMPARE(readFile(file), std::string("[Licenser]\nKLeft=1500\nTStrl=24\n"));
    QVERIFY(!exists(root() + '/' + kReplaced));
  }

  void aFirstSaveMakesTheFolderUnderItsOwnName() {
    const EnvScope config("XDG_CONFIG_HOME");
    // None of the three levels below `root()` exists yet, so the save has to create "home", the
    // Latin-1 folder and "config".
    const std::string folder = root() + "/home/" + kLatin1Cafe + "/config";
    config.set(folder);
    zivra::qttest::TestPlatform platform;
    platform.saveSetting("VELMO Zivra", "Licenser", "TStrl", "24");
    platform.commitSettings();
    QCOMPARE(readFile(folder + "/VELMO Zivra.conf"), std::string("[Licenser]\nTStrl=24\n"));
    QVERIFY(!exists(root() + "/home/" + kReplaced));
  }

  void aHomeNamedInAnotherEncoding() {
    const EnvScope config("XDG_CONFIG_HOME");
    const EnvScope home("HOME");
    // With XDG_CONFIG_HOME unset, the path has to be built from HOME plus "/.config". Only the
    // path is compared, so the home folder need not exist.
    config.unset();
    home.set(root() + '/' + kLatin1Cafe);
    QCOMPARE(bytes(SettingsFile::pathFor("VELMO Zivra")),
             root() + '/' + kLatin1Cafe + "/.config/VELMO Zivra.conf");
  }

  // The XDG rules: a relative XDG_CONFIG_HOME is ignored, whatever folder the program started
  // in; so is an empty one.
  void aRelativeConfigFolderIsIgnored_data() {
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("a name") << QByteArray("config");
    QTest::newRow("dot") << QByteArray(".");
    QTest::newRow("./ first") << QByteArray("./config");
    QTest::newRow("../ first") << QByteArray("../config");
    QTest::newRow("empty") << QByteArray("");
  }

  void aRelativeConfigFolderIsIgnored() {
    QFETCH(QByteArray, value);
    const EnvScope config("XDG_CONFIG_HOME");
    const EnvScope home("HOME");
    home.set(root() + "/home");
    config.set(value.toStdString());
    const std::string work = root() + "/work";
    QCOMPARE(::mkdir(work.c_str(), 0700), 0);
    char previous[4096];
    QVERIFY(::getcwd(previous, sizeof previous));
    // The working folder belongs to the whole process. A relative value taken literally would now
    // resolve inside or beside `work`, where it shows.
    QCOMPARE(::chdir(work.c_str()), 0);
    const std::string path = bytes(SettingsFile::pathFor("VELMO Zivra"));
    {
      zivra::qttest::TestPlatform platform;
      platform.saveSetting("VELMO Zivra", "Licenser", "TStrl", "24");
      platform.commitSettings();
    }
    // Goes back before the comparisons, since a failing QCOMPARE returns at once and would leave
    // the later tests running in a folder that gets deleted.
    QCOMPARE(::chdir(previous), 0);
    QCOMPARE(path, root() + "/home/.config/VELMO Zivra.conf");
    QCOMPARE(readFile(path), std::string("[Licenser]\nTStrl=24\n"));
    // "config" and "./config" taken literally would create this folder, and "." would put the file
    // straight into `work`; "../config" is caught by the path comparison above.
    QVERIFY(!exists(work + "/config"));
    QVERIFY(!exists(work + "/VELMO Zivra.conf"));
  }

  void systemInformationInAFolderNamedInAnotherEncoding() {
    const EnvScope path("PATH");
    const EnvScope desktop("XDG_CURRENT_DESKTOP");
    const std::string bin = root() + '/' + kLatin1Cafe;
    QCOMPARE(::mkdir(bin.c_str(), 0700), 0);
    const std::string mark = root() + "/started";
    // The script creates the mark with the shell's built-in ":" and a redirection, so it needs no
    // other program, as PATH will hold only this folder.
    QVERIFY(writeFile(bin + "/hardinfo", "#!/bin/sh\n: > '" + mark + "'\n", 0700));
    path.set(bin);
    desktop.unset();
    // Constructed after PATH is set, because the search path is read once, at start.
    StartingPlatform platform;
    QVERIFY(platform.fileExists(bin + "/hardinfo"));
    zivra::StartSysInfo(platform);
    // The program runs as a process of its own, so its mark is polled every 20 ms for up to 10
    // seconds.
    QDeadlineTimer deadline(10000);
    while (!exists(mark) && !deadline.hasExpired()) QThread::msleep(20);
    QVERIFY2(exists(mark), "System Information was not started");
    QVERIFY(platform.messages.empty());
  }

  void onlyAProgramThatCanRunIsStarted_data() {
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<bool>("started");
    QTest::newRow("missing") << QByteArray("/nonexistent/zivra-sysinfo") << false;
    QTest::newRow("not executable") << QByteArray("plain") << false;
    // The temporary folder's name is unknown when the rows are built, so "" stands for that
    // folder, "plain" for a file made in it and "<empty>" for a truly empty path.
    QTest::newRow("a folder") << QByteArray("") << false;
    QTest::newRow("relative") << QByteArray("sh") << false;
    QTest::newRow("empty") << QByteArray("<empty>") << false;
    QTest::newRow("a program") << QByteArray("/bin/true") << true;
  }

  void onlyAProgramThatCanRunIsStarted() {
    QFETCH(QByteArray, path);
    QFETCH(bool, started);
    std::string program = path.toStdString();
    if (program == "plain") {
      program = root() + "/plain";
      QVERIFY(writeFile(program, "#!/bin/sh\n", 0600));
    } else if (program.empty()) {
      program = root();
    } else if (program == "<empty>") {
      program.clear();
    }
    // A plain QtPlatform, since TestPlatform would record the path instead of trying to start it.
    zivra::QtPlatform platform("Zivra");
    QCOMPARE(platform.startProgram(program), started);
  }
};

ZIVRA_QT_TEST_MAIN(BytePathsTest)
#include "byte_paths_test.moc"
