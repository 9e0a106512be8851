// The per-user settings through Qt's native store: a real file in a temporary folder,
// written when the window closes and read when it opens.
#include <sys/stat.h>
#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTest>

#include "QtTestSupport.h"

using zivra::qttest::Calculator;
using zivra::qttest::TempSettings;

namespace {

QByteArray contents(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool write(const QString& path, const QByteArray& data) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

ino_t inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

class SettingsQtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<TempSettings> settings_;
  std::unique_ptr<zivra::qttest::ModalWatchdog> watchdog_;

 private Q_SLOTS:
  void init() {
    settings_ = std::make_unique<TempSettings>();
    QVERIFY(settings_->isValid());
    watchdog_ = std::make_unique<zivra::qttest::ModalWatchdog>();
  }

  void cleanup() {
    QVERIFY2(watchdog_->unexpected().isEmpty(), qPrintable(watchdog_->unexpected().join(", ")));
    watchdog_.reset();
    settings_.reset();
  }

  void closingWritesTheFileAndOpeningReadsIt() {
    {
      Calculator first;
      QVERIFY(first.open());
      first.choose(QStringLiteral("menTstrl(2)"));  // 32 points
      first.choose(QStringLiteral("menPaagaaende_beraekning"));
      first.platform.colourAnswer = QColor(200, 10, 30);
      first.choose(QStringLiteral("menBakgrund(2)"));  // the operator keys
      first.platform.setMetric(zivra::kForm, zivra::Metric::Left, 1500);
      first.platform.setMetric(zivra::kForm, zivra::Metric::Top, 900);
      first.choose(QStringLiteral("menStaeng"));
      QVERIFY(!first.platform.isLoaded("frmZivra"));
      QVERIFY(first.form.saveFailure().empty());
    }
    // The user's configuration folder holds the application's own file, section Licenser.
    const QByteArray saved = contents(settings_->file());
    QVERIFY2(saved.startsWith("[Licenser]\n"), saved.constData());
    const QByteArray operatorKeys = "KOBkg=" + QByteArray::number(zivra::rgb(200, 10, 30));
    for (const QByteArray& line :
         {QByteArray("TStrl=32"), QByteArray("VPBer=True"), QByteArray("KLeft=1500"),
          QByteArray("KTop=900"), operatorKeys, QByteArray("KBkg=-2147483647")}) {
      QVERIFY2(saved.contains(line + "\n"), (line + " missing in:\n" + saved).constData());
    }

    // Changed on disk behind the program's back: the next start reads the file itself.
    QVERIFY(write(settings_->file(), QByteArray(saved).replace("TStrl=32", "TStrl=20.0")));
    Calculator second;
    QVERIFY(second.open());
    QCOMPARE(second.key(0)->font().pointSizeF(), 20.0);
    auto* strip = second.window()->findChild<QAction*>(QStringLiteral("menPaagaaende_beraekning"));
    QVERIFY(strip && strip->isChecked());
    QCOMPARE(second.window()->pos(), QPoint(100, 60));
    QCOMPARE(second.platform.backColor(zivra::key(17)), zivra::rgb(200, 10, 30));
    QCOMPARE(zivra::qttest::pixelAt(second.key(17), QPoint(5, 5)), QColor(200, 10, 30));
  }

  void saveReplacesTheFileAsAWhole() {
    {
      Calculator first;
      QVERIFY(first.open());
      first.choose(QStringLiteral("menStaeng"));
    }
    const QByteArray before = contents(settings_->file());
    QVERIFY(before.contains("TStrl=16\n"));
    // A second name for the old file: a save that wrote into the file in place would change
    // what it shows; one that writes a new file and renames it over the old one does not.
    const QString oldName = settings_->folder() + QStringLiteral("/old.conf");
    QCOMPARE(::link(QFile::encodeName(settings_->file()).constData(),
                    QFile::encodeName(oldName).constData()),
             0);
    const ino_t oldInode = inode(settings_->file());
    {
      Calculator second;
      QVERIFY(second.open());
      second.choose(QStringLiteral("menTstrl(3)"));  // 48 points
      second.choose(QStringLiteral("menStaeng"));
    }
    QCOMPARE(contents(oldName), before);
    QVERIFY(contents(settings_->file()).contains("TStrl=48\n"));
    QVERIFY(inode(settings_->file()) != oldInode);
    // Nothing half-written is left beside it.
    QStringList left = QDir(settings_->folder()).entryList(QDir::Files);
    left.removeAll(QStringLiteral("VELMO Zivra.conf.lock"));
    left.sort();
    QCOMPARE(left, (QStringList{"VELMO Zivra.conf", "old.conf"}));
  }

  void storeThatCannotBeWrittenFailsTheCommit() {
    // A file where the settings folder should be: nothing can be saved below it.
    const QString blocker = settings_->folder() + QStringLiteral("/blocker");
    QVERIFY(write(blocker, "not a folder"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker + "/config"));
    zivra::qttest::TestPlatform platform;
    platform.saveSetting("VELMO Zivra", "Licenser", "TStrl", "16");
    QVERIFY_THROWS_EXCEPTION(zivra::PlatformError, platform.commitSettings());
  }

  void failedSaveStillClosesTheWindowAndTellsTheUserOnce() {
    const QString blocker = settings_->folder() + QStringLiteral("/blocker");
    QVERIFY(write(blocker, "not a folder"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(blocker + "/config"));
    Calculator calc;
    QVERIFY(calc.open());
    calc.type(Qt::Key_Escape);
    QVERIFY(!calc.platform.isLoaded("frmZivra"));
    QVERIFY(!calc.form.saveFailure().empty());
    QCOMPARE(calc.platform.messages.size(), std::size_t{1});
  }

  void damagedFileStartsWithTheDefaultsAndIsRepaired() {
    QVERIFY(
        write(settings_->file(),
              QByteArray("\xff\xfe\x00\x01[[[\n==\n\"open\nTStrl\n[Licenser]]]\nKBkg==x\n", 40)));
    Calculator calc;
    QVERIFY(calc.open());
    QCOMPARE(calc.key(0)->font().pointSizeF(), 16.0);
    QCOMPARE(calc.platform.backColor(zivra::key(0)), zivra::kSysButtonFace);
    calc.choose(QStringLiteral("menTstrl(1)"));  // 24 points
    calc.choose(QStringLiteral("menStaeng"));
    QVERIFY2(calc.form.saveFailure().empty(), calc.form.saveFailure().c_str());
    QVERIFY(calc.platform.messages.empty());
    QVERIFY(contents(settings_->file()).contains("TStrl=24\n"));
  }

  // A broken store in the file's place or beside it: the window opens with what can be read
  // (the defaults for the rest), calculates, and closes; a save that cannot replace what stands
  // there fails and says so once, and any other save writes the whole new file.
  void aBrokenStoreStillCalculates_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("fontSize");  // of the keys after start-up
    QTest::addColumn<bool>("saved");
    QTest::newRow("bytes that are not UTF-8") << "garbage" << 20.0 << true;
    QTest::newRow("a value ending in a backslash") << "backslash" << 32.0 << true;
    QTest::newRow("variant values") << "variant" << 16.0 << true;
    QTest::newRow("stale lock file") << "lock file" << 20.0 << true;
    QTest::newRow("stale lock folder") << "lock folder" << 20.0 << true;
    QTest::newRow("a FIFO") << "fifo" << 16.0 << false;
    QTest::newRow("a folder") << "folder" << 16.0 << false;
    QTest::newRow("a symlink to a FIFO") << "symlink to fifo" << 16.0 << false;
  }

  void aBrokenStoreStillCalculates() {
    QFETCH(QString, kind);
    QFETCH(double, fontSize);
    QFETCH(bool, saved);
    const QString file = settings_->file();
    const QByteArray name = QFile::encodeName(file);
    if (kind == "garbage") {
      QVERIFY(write(file, QByteArray("[Licenser]\n\xff\xfe\x80=\nTStrl=20\x80\nKBkg=\xff\n")));
    } else if (kind == "backslash") {
      // The continued line of Qt's settings class swallowed VPBer, which was saved as False.
      QVERIFY(write(file, "[Licenser]\nTStrl=32\\\nVPBer=True\n"));
    } else if (kind == "variant") {
      QVERIFY(write(file,
                    "[Licenser]\nTStrl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\xeQByteArray"
                    "\\xff\\xff\\xff\\xf0)\nKBkg=@Variant(\\0\\0\\0\\x45\\0\\0\\0\\x89PNG)\n"));
    } else if (kind == "lock file") {
      QVERIFY(write(file, "[Licenser]\nTStrl=20\n"));
      QVERIFY(write(file + ".lock", ""));
    } else if (kind == "lock folder") {
      QVERIFY(write(file, "[Licenser]\nTStrl=20\n"));
      QVERIFY(QDir().mkdir(file + ".lock"));
      QVERIFY(write(file + ".lock/held", "1234"));
    } else if (kind == "fifo") {
      QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "folder") {
      QVERIFY(QDir().mkdir(file));
    } else if (kind == "symlink to fifo") {
      const QByteArray fifo = QFile::encodeName(settings_->folder() + "/fifo");
      QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
      QCOMPARE(::symlink(fifo.constData(), name.constData()), 0);
    }

    Calculator calc;
    QVERIFY(calc.open());
    QCOMPARE(calc.key(0)->font().pointSizeF(), fontSize);
    QCOMPARE(calc.platform.backColor(zivra::kForm), zivra::kSysDesktop);
    for (Qt::Key k : {Qt::Key_1, Qt::Key_2, Qt::Key_Plus, Qt::Key_3}) calc.type(k);
    calc.type(Qt::Key_0, Qt::ShiftModifier);
    QCOMPARE(calc.display()->text(), QStringLiteral("15"));
    calc.choose(QStringLiteral("menStaeng"));
    QVERIFY(!calc.platform.isLoaded("frmZivra"));
    QCOMPARE(calc.form.saveFailure().empty(), saved);
    QCOMPARE(calc.platform.messages.size(), std::size_t{saved ? 0u : 1u});
    if (saved) {
      const QByteArray now = contents(file);
      QVERIFY2(now.contains("[Licenser]\n") &&
                   now.contains("TStrl=" + QByteArray::number(fontSize) + "\n") &&
                   now.contains(kind == "backslash" ? "VPBer=True\n" : "VPBer=False\n") &&
                   now.contains("KBkg=-2147483647\n"),
               now.constData());
    }
  }

  void textsWithCommasComeBackWhole() {
    {
      zivra::qttest::TestPlatform platform;
      platform.saveSetting("VELMO Zivra", "Licenser", "TStrl", "15,75");
      platform.commitSettings();
    }
    {
      zivra::qttest::TestPlatform platform;
      QCOMPARE(platform.getSetting("VELMO Zivra", "Licenser", "TStrl", "16"), "15,75");
      QCOMPARE(platform.getSetting("VELMO Zivra", "Licenser", "KTop", "-1"), "-1");
    }
    // Written by hand, without quotes, a comma makes a list in Qt's reading; still one text.
    QVERIFY(write(settings_->file(), "[Licenser]\nKLeft=1500,5\n"));
    zivra::qttest::TestPlatform platform;
    QCOMPARE(platform.getSetting("VELMO Zivra", "Licenser", "KLeft", "-1"), "1500,5");
  }
};

ZIVRA_QT_TEST_MAIN(SettingsQtTest)
#include "settings_qt_test.moc"
