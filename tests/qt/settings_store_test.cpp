// The Linux settings file: its text format (the files that earlier versions wrote read back,
// values are plain text only, no line continues onto the next) and what a save does with
// whatever stands in the file's place (FIFO, folder, symlink, device, another user's file,
// stale lock files, a huge file, a write that fails).
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Platform.h"
#include "platform/qt/SettingsFile.h"

using zivra::SettingsFile;

namespace {

// A file that cannot be opened gives the same empty array as an empty one, so a missing file shows
// up as a mismatch wherever text is expected. Opening a FIFO here would block, so callers keep to
// regular files.
QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed, and so flushed, when f goes out of scope; the next reader sees all the
// bytes. A literal passed as data ends at its first zero byte.
bool write(const QString& path, const QByteArray& data) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

// The pointer from constData() lives as long as the returned array, so the system calls below use
// it within the same expression.
QByteArray local(const QString& path) {
  return QFile::encodeName(path);
}

// Describes a symlink itself, not what it points to. The struct starts zeroed, so a path where
// nothing stands gives st_ino, st_mode and st_uid of 0.
struct stat statOf(const QString& path) {
  struct stat st {};
  ::lstat(local(path).constData(), &st);
  return st;
}

// A user other than this one, for files that belong to someone else.
uid_t otherUser() {
  // The fallback to 1 keeps the result different from the running user even when that user is
  // 65534. Callers use the number as the group too.
  return ::geteuid() == 65534 ? 1 : 65534;
}

using Values = std::map<std::string, std::string>;

// The Licenser values that a file's text gives.
Values licenser(const QByteArray& text) {
  // A text without the section and one with an empty section both give an empty map. The name must
  // match exactly, so a section read with blanks left in its name would count as absent.
  const SettingsFile::Sections s = SettingsFile::parse(text);
  auto it = s.find("Licenser");
  return it == s.end() ? Values{} : it->second;
}

// The map is ordered by key bytes, so expected texts must list their keys in that order: KLeft,
// TStrl, VPBer. Bytes that are not UTF-8 become replacement characters here.
QString show(const Values& v) {
  QStringList parts;
  for (const auto& [k, t] : v) parts << QString::fromStdString(k + "=" + t);
  return parts.join(QStringLiteral(" | "));
}

}  // namespace

// The tests of the text format call SettingsFile::parse and format directly; the others put
// something in the file's place, load or save through a SettingsFile, and then look at the folder
// with plain system calls or QSettings.
class SettingsStoreTest : public QObject {
  Q_OBJECT

 private:
  // Replaced by init() before each test and each data row, which deletes the previous folder with
  // all that was left in it. No test sees another's files.
  std::unique_ptr<QTemporaryDir> dir_;
  QString file() const { return dir_->path() + QStringLiteral("/VELMO Zivra.conf"); }

  // A save of one new value; whether it failed, with the old file's bytes kept.
  bool saveFails() {
    // The store is built here, so it loads whatever the test has put in place by now. Only
    // PlatformError counts as a failed save; any other exception escapes and fails the test. After
    // a save that works, TStrl is 24.
    SettingsFile store(file());
    store.setValue("Licenser", "TStrl", "24");
    try {
      store.save();
    } catch (const zivra::PlatformError&) {
      return true;
    }
    return false;
  }

 private Q_SLOTS:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  // Each row pairs a file's text with the Licenser values it must give, written as show() joins
  // them. An empty second column means that no value may be found.
  void readsTheText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("values");
    // As the earlier versions wrote them, through Qt's settings class.
    QTest::newRow("written by earlier versions")
        << QByteArray(
               "[Licenser]\nKBkg=-2147483647\nKLeft=1500\nKOBkg=13158600\n"
               "KSBkg=-2147483633\nKTop=900\nTStrl=32\nVPBer=True\n")
        << "KBkg=-2147483647 | KLeft=1500 | KOBkg=13158600 | KSBkg=-2147483633 | KTop=900 | "
           "TStrl=32 | VPBer=True";
    // Quotes keep the comma inside one text; the next row has the same character without them.
    QTest::newRow("a size with a comma, quoted")
        << QByteArray("[Licenser]\nTStrl=\"20,25\"\n") << "TStrl=20,25";
    // The parts of an unquoted list are joined with a bare comma, so the blank in "1, 2" is lost
    // and the value is 1,2.
    QTest::newRow("a comma unquoted, a list in Qt's reading")
        << QByteArray("[Licenser]\nKLeft=1500,5\nKTop=1, 2\n") << "KLeft=1500,5 | KTop=1,2";
    // \x66b is one character, U+066B, which is D9 AB in UTF-8. The digits after it are escapes as
    // well, since a plain 2 would be read as one more hex digit. The expected literal is split
    // before 25 for the same reason in C++.
    QTest::newRow("a separator written as \\x escape")
        << QByteArray("[Licenser]\nTStrl=20\\x66b\\x32\\x35\n")
        << "TStrl=20\xD9\xAB"
           "25";
    QTest::newRow("escaped quote and backslash")
        << QByteArray("[Licenser]\nKBkg=\"a\\\"b\\\\c\"\n") << "KBkg=a\"b\\c";
    // A doubled @ stands for one, which keeps a text that begins with @ apart from the typed forms
    // such as @Variant(...).
    QTest::newRow("a text beginning with @") << QByteArray("[Licenser]\nKBkg=@@x\n") << "KBkg=@x";
    // A backslash at the end continues nothing: VPBer is a value of its own.
    QTest::newRow("a value ending in a backslash")
        << QByteArray("[Licenser]\nTStrl=32\\\nVPBer=True\n") << "TStrl=32\\ | VPBer=True";
    // Not plain text: never turned into anything, the value counts as absent.
    QTest::newRow("variant values")
        << QByteArray(
               "[Licenser]\nTStrl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQByteArray)\n"
               "KBkg=@Variant(\\0\\0\\0\\x45\\x89PNG)\nKTop=@ByteArray(12)\nKLeft=@Rect(1 2 3 "
               "4)\nVPBer=True\n")
        << "VPBer=True";
    QTest::newRow("a key twice: the later one")
        << QByteArray("[Licenser]\nTStrl=20\nTStrl=30\n") << "TStrl=30";
    QTest::newRow("no section") << QByteArray("TStrl=20\nVPBer=True\n") << "";
    // TStrl belongs to Andra here and must not leak into Licenser.
    QTest::newRow("another section")
        << QByteArray("[Andra]\nTStrl=20\n[Licenser]\nKTop=5\n") << "KTop=5";
    // One text holds a byte-order mark, CR LF ends, blanks around key and value, a comment line
    // and a last line without an end.
    QTest::newRow("windows line ends and blanks")
        << QByteArray("\xEF\xBB\xBF\r\n[Licenser]\r\n  TStrl = 20 \r\n; comment\r\nKTop=7")
        << "KTop=7 | TStrl=20";
    // The length is passed because the third byte is zero and would otherwise end the text after
    // two bytes.
    QTest::newRow("garbage and bytes that are not UTF-8")
        << QByteArray("\xff\xfe\x00\x01[[[\n==\n\"open\nTStrl\n[Licenser]]]\nKBkg==x\n", 40) << "";
    // The line with an empty key, "=5", is dropped, while odd bytes in a key or value are kept.
    // Key bytes compare as unsigned, so the key beginning with \x80 sorts after TStrl. Expected
    // and actual text both pass through UTF-8 decoding, so the bad bytes turn into the same
    // replacement characters.
    QTest::newRow("garbage around a good line")
        << QByteArray("[Licenser]\n\x80\x81=\xfe\n=5\nKTop=\xff\xfe\nTStrl=20\n")
        << "KTop=\xff\xfe | TStrl=20 | \x80\x81=\xfe";
  }

  void readsTheText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, values);
    QCOMPARE(show(licenser(text)), values);
  }

  // Each text holds something the format gives a meaning to, or could lose: separators, quotes,
  // comment and section signs, blanks at the ends, an empty value. In "tab\t5b" the tab is
  // followed by hex digits: written as \x9 with 5b left plain, it would read back as the one
  // character \x95b.
  void everyTextComesBackAsWritten_data() {
    QTest::addColumn<QString>("text");
    for (const char* t : {"16", "-2147483647", "True", "20,25", "a;b", "x=y", "@Variant(1)",
                          "\"quoted\"", "back\\slash\\", " lead", "trail ", "tab\tin", "tab\t5b",
                          "line\nbreak", "\xC3\xA4\xD9\xAB", "", "#hash", "[section]"})
      QTest::newRow(t) << QString::fromUtf8(t);
  }

  // VPBer is written after TStrl because keys are in order, so a value that broke its line or ran
  // into the next one would damage VPBer and show up in the comparison.
  void everyTextComesBackAsWritten() {
    QFETCH(QString, text);
    const std::string value = text.toStdString();
    const QByteArray written =
        SettingsFile::format({{"Licenser", {{"TStrl", value}, {"VPBer", "True"}}}});
    QCOMPARE(show(licenser(written)), show({{"TStrl", value}, {"VPBer", "True"}}));
  }

  // The earlier versions saved through Qt's settings class, each value as a text: every such
  // file must read back as the texts it was given, and a file saved now must read back the
  // same through that class, for a user who goes back to an earlier version.
  // Files edited by hand, which Qt's settings class (which read the earlier versions' files)
  // reads: each gives the values named, as that class reads them too, and a save keeps them in
  // their section with nothing left in another.
  void handEditedFilesRead_data() {
    // The rows cover the line ends, blanks and comments that an editor or a person may leave. An
    // unquoted ; starts a comment and the blanks before it go too: "True ; shown" gives True.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("values");
    const QString both = QStringLiteral("KLeft=1500 | VPBer=True");
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Licenser]\nKLeft=1500\nVPBer=True\n") << both;
    QTest::newRow("CR line ends") << QByteArray("[Licenser]\rKLeft=1500\rVPBer=True\r") << both;
    QTest::newRow("CR LF line ends")
        << QByteArray("[Licenser]\r\nKLeft=1500\r\nVPBer=True\r\n") << both;
    QTest::newRow("mixed line ends, no last one")
        << QByteArray("[Licenser]\r\nKLeft=1500\rVPBer=True") << both;
    QTest::newRow("blanks around the section's name")
        << QByteArray("[ Licenser ]\nKLeft=1500\nVPBer=True\n") << both;
    QTest::newRow("tabs around the section's name")
        << QByteArray("[\tLicenser\t]\nKLeft=1500\nVPBer=True\n") << both;
    QTest::newRow("a comment after the value")
        << QByteArray("[Licenser]\nKLeft=1500;moved\nVPBer=True ; shown\n") << both;
    QTest::newRow("a comment after the section")
        << QByteArray("[Licenser] ; mine\nKLeft=1500\nVPBer=True\n") << both;
    // The first ; is inside quotes and stays in the value; the second is outside and starts a
    // comment.
    QTest::newRow("a quoted ; is the value's")
        << QByteArray("[Licenser]\nKLeft=1500\nVPBer=True\nTStrl=\"a;b\" ; c\n")
        << QStringLiteral("KLeft=1500 | TStrl=a;b | VPBer=True");
    QTest::newRow("all at once")
        << QByteArray("\xEF\xBB\xBF; hand-made\r\n[  Licenser  ]\r\n KLeft = 1500 ;x\rVPBer=True;y")
        << both;
  }

  // The same text is read three ways: by parse, by QSettings from a file, and by parse again after
  // a save. The first two must agree with the row, the last with the row plus the new TStrl.
  void handEditedFilesRead() {
    QFETCH(QByteArray, text);
    QFETCH(QString, values);
    QCOMPARE(show(licenser(text)), values);
    QVERIFY(write(file(), text));
    {
      // As the earlier versions read it.
      QSettings qt(file(), QSettings::IniFormat);
      qt.beginGroup(QStringLiteral("Licenser"));
      Values read;
      for (const QString& key : qt.childKeys()) {
        const QVariant v = qt.value(key);
        // QSettings gives an unquoted value with commas as a string list, which toString() would
        // turn into an empty text, so the parts are joined again.
        const QString t = v.metaType().id() == QMetaType::QStringList
                              ? v.toStringList().join(QLatin1Char(','))
                              : v.toString();
        read[key.toStdString()] = t.toStdString();
      }
      QCOMPARE(show(read), values);
    }
    SettingsFile store(file());
    store.setValue("Licenser", "TStrl", "24");
    store.save();
    const SettingsFile::Sections saved = SettingsFile::parse(contents(file()));
    // One section means that the odd spellings were read as Licenser itself. A name kept with its
    // blanks, or keys put under no section, would be saved as a second one.
    QCOMPARE(saved.size(), std::size_t{1});
    Values expected = licenser(text);
    // Adds TStrl to most rows and replaces a;b in the row that already has it, just as setValue
    // does in the store.
    expected["TStrl"] = "24";
    QCOMPARE(show(licenser(contents(file()))), show(expected));
  }

  // The lone \xff is not UTF-8, so fromUtf8 makes it a replacement character before anything is
  // saved. The last text is a single character that takes two UTF-16 units in a QString and four
  // bytes in UTF-8.
  void filesOfQtsSettingsClassReadBack_data() {
    QTest::addColumn<QString>("text");
    for (const char* t : {"16",
                          "15,75",
                          "15.75",
                          "-2147483647",
                          "13158600",
                          "True",
                          "False",
                          "-1500",
                          "",
                          "1, 2",
                          " lead",
                          "trail ",
                          "a;b",
                          "x=y",
                          "#hash",
                          "@at",
                          "@Variant(1)",
                          "\"q\"",
                          "end\\",
                          "\xff",
                          "tab\tin",
                          "line\nbreak",
                          "\xC3\xA4\xD9\xAB",
                          "20\xD9\xAB"
                          "25",
                          "\xF0\x9F\x98\x80"})
      QTest::newRow(t) << QString::fromUtf8(t);
  }

  // Checks both directions: QSettings writes and SettingsFile reads, then SettingsFile writes and
  // QSettings reads.
  void filesOfQtsSettingsClassReadBack() {
    QFETCH(QString, text);
    {
      QSettings old(file(), QSettings::IniFormat);
      old.setValue(QStringLiteral("Licenser/TStrl"), text);
      old.setValue(QStringLiteral("Licenser/VPBer"), QStringLiteral("True"));
      // Writes the file now, so that status() reports a failed write before the store below reads
      // it.
      old.sync();
      QCOMPARE(old.status(), QSettings::NoError);
    }
    SettingsFile store(file());
    QCOMPARE(QString::fromStdString(store.value("Licenser", "TStrl").value_or("<absent>")), text);
    QCOMPARE(store.value("Licenser", "VPBer"), std::optional<std::string>("True"));

    store.setValue("Licenser", "KTop", "900");
    // Sets the same text again, so that it goes through the store's own writing rules.
    store.setValue("Licenser", "TStrl", text.toStdString());
    store.save();
    QSettings back(file(), QSettings::IniFormat);
    QCOMPARE(back.status(), QSettings::NoError);
    // As the earlier versions read a value: a text with commas comes as a list, joined again.
    const QVariant v = back.value(QStringLiteral("Licenser/TStrl"));
    // Joining with a bare comma cannot bring back a blank: "1, 2" compares equal only if the save
    // put it in quotes, so that it comes back as one string.
    const QString read = v.metaType().id() == QMetaType::QStringList
                             ? v.toStringList().join(QLatin1Char(','))
                             : v.toString();
    QCOMPARE(read, text);
    QCOMPARE(back.value(QStringLiteral("Licenser/KTop")).toString(), QStringLiteral("900"));
  }

  // Andra has a value the test never sets, so it must come from the loaded file. The exact
  // comparison also fixes the layout: sections and keys in order, with an empty line between
  // sections.
  void aSaveWritesTheWholeFileAndKeepsOtherSections() {
    QVERIFY(write(file(), "[Andra]\nX=1\n[Licenser]\nTStrl=20\nKTop=5\n"));
    SettingsFile store(file());
    QCOMPARE(store.value("Licenser", "TStrl"), std::optional<std::string>("20"));
    store.setValue("Licenser", "TStrl", "24");
    store.save();
    QCOMPARE(contents(file()), QByteArray("[Andra]\nX=1\n\n[Licenser]\nKTop=5\nTStrl=24\n"));
  }

  // A leftover is removed when it has both the name of a temporary file, ".saving-" and six
  // characters, and some age. The recent one stays, as another running save may still be writing
  // it.
  void aSaveRemovesWhatCutOffSavesLeftAndNothingElse() {
    QVERIFY(write(file(), "[Licenser]\nTStrl=20\n"));
    const QString cutOff = dir_->path() + QStringLiteral("/.VELMO Zivra.conf.saving-Ab12Cd");
    const QString inProgress = dir_->path() + QStringLiteral("/.VELMO Zivra.conf.saving-Ef34Gh");
    // The user's own copies, named as people name them: never touched.
    const QStringList copies{"VELMO Zivra.conf.backup", "VELMO Zivra.conf.123456",
                             ".VELMO Zivra.conf.saving-old"};
    for (const QString& name : copies) QVERIFY(write(dir_->path() + '/' + name, "copy"));
    QVERIFY(write(cutOff, "[Licenser]\nTStrl=2"));
    QVERIFY(write(inProgress, "[Licenser]\n"));
    // The copies are made as old as the cut-off save, so that their names, not their age, must
    // protect them; ".saving-old" has three characters after the dash, not six.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-120);
    for (const QString& name : copies) {
      QFile f(dir_->path() + '/' + name);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    {
      // setFileTime works on an open file, and ReadWrite opens it without cutting its contents.
      QFile f(cutOff);
      QVERIFY(f.open(QIODevice::ReadWrite));
      QVERIFY(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    QVERIFY(!saveFails());
    QStringList expected = copies;
    expected << QStringLiteral("VELMO Zivra.conf") << QFileInfo(inProgress).fileName();
    expected.sort();
    // Without QDir::Hidden the names that begin with a dot would be left out, and the temporary
    // files with them.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    QCOMPARE(contents(file()), QByteArray("[Licenser]\nTStrl=24\n"));
  }

  void aSaveKeepsTheFilesPermissions() {
    QVERIFY(write(file(), "[Licenser]\nTStrl=20\n"));
    QCOMPARE(::chmod(local(file()).constData(), 0640), 0);
    QVERIFY(!saveFails());
    // The mask drops the file-type bits of st_mode and leaves the permission bits.
    QCOMPARE(statOf(file()).st_mode & 07777, 0640u);
    // A first file is the user's alone.
    QVERIFY(QFile::remove(file()));
    QVERIFY(!saveFails());
    QCOMPARE(statOf(file()).st_mode & 07777, 0600u);
  }

  void aFifoIsNeitherWaitedForNorReplaced() {
    QCOMPARE(::mkfifo(local(file()).constData(), 0600), 0);
    // Reading would block for ever on a FIFO without a writer; it must not even wait.
    SettingsFile store(file());
    // Loading gives no value rather than an error, so a program can start with its defaults.
    QCOMPARE(store.value("Licenser", "TStrl"), std::nullopt);
    QVERIFY(saveFails());
    QVERIFY(S_ISFIFO(statOf(file()).st_mode));
  }

  void aFolderIsNotReplaced() {
    QVERIFY(QDir().mkdir(file()));
    QCOMPARE(SettingsFile(file()).value("Licenser", "TStrl"), std::nullopt);
    QVERIFY(saveFails());
    QVERIFY(S_ISDIR(statOf(file()).st_mode));
  }

  void aSymlinkToTheUsersOwnFileIsFollowed() {
    const QString dotfiles = dir_->path() + QStringLiteral("/dotfiles");
    QVERIFY(QDir().mkdir(dotfiles));
    const QString target = dotfiles + QStringLiteral("/zivra.conf");
    QVERIFY(write(target, "[Licenser]\nTStrl=20\n"));
    QCOMPARE(::symlink(local(target).constData(), local(file()).constData()), 0);
    SettingsFile store(file());
    QCOMPARE(store.value("Licenser", "TStrl"), std::optional<std::string>("20"));
    store.setValue("Licenser", "TStrl", "24");
    store.save();
    // A rename onto the link's own path would leave a regular file here and the old value in the
    // target, so both the link and the target are checked.
    QVERIFY(S_ISLNK(statOf(file()).st_mode));
    QCOMPARE(contents(target), QByteArray("[Licenser]\nTStrl=24\n"));
  }

  void aSymlinkToAnythingElseIsNotFollowed_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("folder") << "folder";
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("device") << "device";
    QTest::newRow("another user's file") << "other";
  }

  // For "nothing" no branch runs, so the link points to a path that does not exist.
  void aSymlinkToAnythingElseIsNotFollowed() {
    QFETCH(QString, kind);
    const QString target = dir_->path() + QStringLiteral("/target");
    if (kind == "fifo") {
      QCOMPARE(::mkfifo(local(target).constData(), 0600), 0);
    } else if (kind == "folder") {
      QVERIFY(QDir().mkdir(target));
    } else if (kind == "device") {
      // A node of its own for the null device, so that a faulty save could damage nothing.
      if (::mknod(local(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0)
        QSKIP("no device node can be made here (not root)");
    } else if (kind == "other") {
      QVERIFY(write(target, "[Licenser]\nTStrl=20\n"));
      if (::chown(local(target).constData(), otherUser(), otherUser()) != 0)
        QSKIP("no file of another user can be made here (not root)");
    }
    QCOMPARE(::symlink(local(target).constData(), local(file()).constData()), 0);
    const struct stat before = statOf(target);
    // Only the regular file is read; opening the FIFO would wait for a writer.
    const QByteArray bytes = kind == "other" ? contents(target) : QByteArray();
    QVERIFY(saveFails());
    QVERIFY(S_ISLNK(statOf(file()).st_mode));
    const struct stat after = statOf(target);
    // An unchanged inode shows that the target was not replaced by a new file. For "nothing" the
    // values are 0 before and after, and a target created by the save would make them differ.
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_uid, before.st_uid);
    if (kind == "other") QCOMPARE(contents(target), bytes);
    // Nothing left behind: no temporary file beside the link or its target.
    QStringList expected{"VELMO Zivra.conf"};
    if (kind != "nothing") expected << "target";
    // QDir::System is needed for the list to include FIFOs, devices and links that point to
    // nothing.
    QCOMPARE(QDir(dir_->path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden,
                            QDir::Name),
             expected);
  }

  void anotherUsersFileInPlaceIsNotReplaced() {
    QVERIFY(write(file(), "[Licenser]\nTStrl=20\n"));
    if (::chown(local(file()).constData(), otherUser(), otherUser()) != 0)
      QSKIP("no file of another user can be made here (not root)");
    // The folder is still the user's own, so the system would allow a rename over this file. The
    // refusal has to come from the save looking at the owner.
    QVERIFY(saveFails());
    QCOMPARE(statOf(file()).st_uid, otherUser());
    QCOMPARE(contents(file()), QByteArray("[Licenser]\nTStrl=20\n"));
  }

  void staleLockFilesAreNoHindrance() {
    // Left by a killed process of the earlier versions: an empty file, or a folder with a file.
    QVERIFY(write(file() + ".lock", ""));
    QVERIFY(!saveFails());
    // The remove succeeds only if the save left the lock file alone, and it clears the name for
    // the folder made next.
    QVERIFY(QFile::remove(file() + ".lock"));
    QVERIFY(QDir().mkpath(file() + ".lock"));
    QVERIFY(write(file() + ".lock/held", "1234"));
    QVERIFY(!saveFails());
    QVERIFY(contents(file()).contains("TStrl=24\n"));
    QCOMPARE(contents(file() + ".lock/held"), QByteArray("1234"));
  }

  void aHugeFileIsReadOnlyAsFarAsTheLimit() {
    // 100 MB: a good value at the start, one just past the limit that must not be read.
    QFile f(file());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[Licenser]\nTStrl=20\n");
    const QByteArray filler(1 << 20, 'x');
    // The first write is 20 bytes long, so this comment line of semicolons ends at kMaxBytes - 2.
    // The line end and the K of KTop are then the last two bytes within the limit, and the rest of
    // that line lies beyond it.
    f.write(QByteArray(SettingsFile::kMaxBytes - f.pos() - 2, ';'));
    f.write("\nKTop=5\n");
    for (int i = 0; i < 99; ++i) f.write(filler);
    f.close();
    SettingsFile store(file());
    QCOMPARE(store.value("Licenser", "TStrl"), std::optional<std::string>("20"));
    QCOMPARE(store.value("Licenser", "KTop"), std::nullopt);  // cut at the limit
    store.setValue("Licenser", "TStrl", "24");
    store.save();
    // What lay past the limit was never loaded, so the save drops it along with the comment line.
    QCOMPARE(contents(file()), QByteArray("[Licenser]\nTStrl=24\n"));
  }

  void aWriteThatFailsLeavesTheOldFile() {
    // A full disk, as the kernel reports it to a writer over its file-size limit.
    const QByteArray old = "[Licenser]\nTStrl=20\nVPBer=True\n";
    QVERIFY(write(file(), old));
    struct rlimit before {};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &before), 0);
    ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = before;
    // Eight bytes are fewer than the section's line, so the save fails partway through its text.
    // With SIGXFSZ ignored, the write returns an error instead of ending the process. Only the
    // soft limit is lowered, so it can be raised again without privileges.
    small.rlim_cur = 8;
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The result is kept and the limit restored before any check, since a failing QVERIFY returns
    // at once and would leave the limit on for later tests.
    const bool failed = saveFails();
    ::setrlimit(RLIMIT_FSIZE, &before);
    QVERIFY(failed);
    QCOMPARE(contents(file()), old);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"VELMO Zivra.conf"});
  }

  void aReadOnlyFolderLeavesTheOldFile() {
    if (::geteuid() == 0) QSKIP("root writes into a read-only folder all the same");
    const QByteArray old = "[Licenser]\nTStrl=20\n";
    QVERIFY(write(file(), old));
    // Without write permission no file can be created or renamed in the folder. The permission is
    // given back before the checks, so that the folder can be deleted even if one fails.
    QVERIFY(QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::ExeOwner));
    const bool failed = saveFails();
    QFile::setPermissions(dir_->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(failed);
    QCOMPARE(contents(file()), old);
  }

  void aReadOnlyFileIsKept() {
    if (::geteuid() == 0) QSKIP("root writes a read-only file all the same");
    const QByteArray old = "[Licenser]\nTStrl=20\n";
    QVERIFY(write(file(), old));
    QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner | QFile::ReadGroup));
    // The folder is writable, so a rename over the file would succeed in spite of its mode. The
    // save must look at the file's own permission and refuse.
    QVERIFY(saveFails());
    QCOMPARE(contents(file()), old);
    QCOMPARE(statOf(file()).st_mode & 07777, 0440u);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"VELMO Zivra.conf"});
  }

  void anUnreadableFileGivesTheDefaults() {
    if (::geteuid() == 0) QSKIP("root reads an unreadable file all the same");
    QVERIFY(write(file(), "[Licenser]\nTStrl=20\n"));
    QVERIFY(QFile::setPermissions(file(), QFile::WriteOwner));
    // With write permission alone the file cannot be opened for reading; the value is absent and
    // nothing is thrown.
    QCOMPARE(SettingsFile(file()).value("Licenser", "TStrl"), std::nullopt);
  }
};

// Runs without a GUI application object, so these tests need no display.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "settings_store_test.moc"
