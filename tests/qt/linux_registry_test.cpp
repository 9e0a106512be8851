// The Linux stand-in for the registry, which points System Information at an installed
// viewer: the search of PATH and the desktop, what it answers as a registry, and the About
// box's System Information button over it. Each test has a PATH of temporary folders.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "app/about/SysInfo.h"
#include "platform/linux/LinuxRegistry.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// The key where System Information is registered, and the other one it is looked up under.
const std::string kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kBefore = "before";

namespace fs = std::filesystem;

// A temporary folder, removed with everything in it at the end of the test.
class TempDir {
 public:
  // mkdtemp replaces the XXXXXX in the string's own buffer, so pattern must be a writable string
  // and path_ is taken from it only after the call.
  TempDir() {
    std::string pattern = (fs::temp_directory_path() / "zivra-sysinfo-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test program.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  // A copy would own the same folder, and the first one destroyed would remove it under the other.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // A folder inside, created on first use.
  std::string folder(const std::string& name) const {
    // An existing folder is no error here, so tests call folder("bin") again just to get its path.
    // Missing parents are made too, as for "bin/hardinfo".
    fs::create_directories(path_ / name);
    return (path_ / name).string();
  }
  // Puts a small shell script in the folder and returns its full path, the form in which the tests
  // expect a viewer to be found.
  std::string stub(const std::string& folderName, const std::string& program,
                   bool executable = true) const {
    const std::string file = folder(folderName) + "/" + program;
    // The stream is a temporary, closed at the end of this statement, so the script is complete
    // before its mode is set.
    std::ofstream(file) << "#!/bin/sh\nexit 0\n";
    ::chmod(file.c_str(), executable ? 0755 : 0644);
    return file;
  }

 private:
  fs::path path_;
};

// The in-memory window system with the Linux stand-in as its registry.
class StandInPlatform : public MemoryPlatform {
 public:
  StandInPlatform(std::string path, std::string desktop)
      : standIn_(std::move(path), std::move(desktop)) {}
  // Returns the member by reference, so the registry lives exactly as long as the platform that
  // hands it out.
  Registry& registry() override { return standIn_; }

 private:
  LinuxRegistry standIn_;
};

TEST(LinuxRegistry, AnswersWithAnInstalledViewer) {
  TempDir tmp;
  const std::string viewer = tmp.stub("bin", "hardinfo");
  // The first folder exists but holds nothing, so the search has to go on to the second one. The
  // value must be the full path, not the bare program name.
  LinuxRegistry reg(tmp.folder("empty") + ":" + tmp.folder("bin"), "");
  std::string keyVal;
  EXPECT_TRUE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
  EXPECT_EQ(keyVal, viewer);
}

TEST(LinuxRegistry, StartSysInfoStartsTheViewer) {
  TempDir tmp;
  const std::string viewer = tmp.stub("bin", "kinfocenter");
  StandInPlatform p(tmp.folder("bin"), "KDE");
  StartSysInfo(p);
  // The platform records what was started, so the stub need not run. Comparing the whole list also
  // rules out a second start.
  EXPECT_EQ(p.startedPrograms(), std::vector<std::string>{viewer});
  EXPECT_TRUE(p.messages().empty());
}

TEST(LinuxRegistry, WithoutAViewerTheMessageShows) {
  TempDir tmp;
  tmp.stub("bin", "gnome-system-monitor");  // a process monitor, not an information viewer
  StandInPlatform p(tmp.folder("bin"), "GNOME");
  StartSysInfo(p);
  EXPECT_TRUE(p.startedPrograms().empty());
  // ASSERT stops the test here when there is no message, since the next check reads element 0.
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0].text, "System Information Is Unavailable At This Time");
}

struct Stub {
  std::string folder;
  std::string program;
  bool executable = true;
};

// Stubs and search path are separate, so a row can install a program in a folder that is not
// searched, as EmptyPath does.
struct ViewerRow {
  const char* name;
  std::vector<Stub> stubs;
  std::vector<std::string> path;  // folders of the temporary folder, in PATH order
  std::string desktop;
  std::string found;  // "folder/program", or empty when none is found
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const ViewerRow& row, std::ostream* os) {
  *os << row.name;
}

// Rows pit one rule against another. In ListOrderBeforeFolderOrder, cpu-x is in the first folder
// and hardinfo in the second, and b/hardinfo wins: the rank of the program counts before the place
// of its folder. DesktopInAList matches "kde" as one item of a colon-separated list, in lower
// case.
const ViewerRow kViewerRows[] = {
    {"NoneInstalled", {}, {"a"}, "", ""},
    {"EmptyPath", {{"a", "hardinfo"}}, {}, "", ""},
    {"NotExecutable", {{"a", "hardinfo", false}}, {"a"}, "", ""},
    {"EarlierFolderWins", {{"a", "hardinfo"}, {"b", "hardinfo"}}, {"b", "a"}, "", "b/hardinfo"},
    {"ListOrderBeforeFolderOrder",
     {{"a", "cpu-x"}, {"b", "hardinfo"}},
     {"a", "b"},
     "",
     "b/hardinfo"},
    {"NewerHardinfoFirst", {{"a", "hardinfo"}, {"a", "hardinfo2"}}, {"a"}, "", "a/hardinfo2"},
    {"DesktopsOwnFirst", {{"a", "hardinfo"}, {"a", "kinfocenter"}}, {"a"}, "KDE", "a/kinfocenter"},
    {"DesktopInAList",
     {{"a", "hardinfo"}, {"a", "kinfocenter"}},
     {"a"},
     "plasma:kde",
     "a/kinfocenter"},
    {"OtherDesktopKeepsOrder",
     {{"a", "hardinfo"}, {"a", "kinfocenter"}},
     {"a"},
     "ubuntu:GNOME",
     "a/hardinfo"},
    {"OtherViewerOnOwnDesktop", {{"a", "cpu-x"}}, {"a"}, "KDE", "a/cpu-x"},
    {"FolderWithTrailingSlash", {{"a", "cpu-x"}}, {"a/"}, "", "a/cpu-x"},
};

class LinuxViewerRows : public testing::TestWithParam<ViewerRow> {};

TEST_P(LinuxViewerRows, FindsTheViewer) {
  const ViewerRow& row = GetParam();
  TempDir tmp;
  for (const Stub& s : row.stubs) tmp.stub(s.folder, s.program, s.executable);
  std::string path;
  for (const std::string& f : row.path) {
    // Colons go between folders only. A row with no folders leaves path empty, not a lone colon.
    if (!path.empty()) path += ':';
    // For "a/" the slash is cut off, folder "a" is made, and the slash is put back, so PATH gets
    // the trailing slash as the row wrote it. A folder name must not be empty, because back()
    // needs a character.
    path += f.back() == '/' ? tmp.folder(f.substr(0, f.size() - 1)) + "/" : tmp.folder(f);
  }
  LinuxRegistry reg(path, row.desktop);
  const std::string expected = row.found.empty() ? "" : tmp.folder("") + "/" + row.found;
  // Only the expected side is normalised, which folds the doubled slash from the join above. So
  // findViewer itself must answer with single slashes, even for the "a/" row. An empty expectation
  // stays empty.
  EXPECT_EQ(reg.findViewer(), fs::path(expected).lexically_normal().string());
}

// GoogleTest needs row names that are unique and made of letters, digits and underscores, since
// they become part of the test's name.
INSTANTIATE_TEST_SUITE_P(Searches, LinuxViewerRows, testing::ValuesIn(kViewerRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LinuxRegistry, ARelativeFolderIsNotSearched) {
  TempDir tmp;
  tmp.stub("bin", "hardinfo");
  // The path is relative to the current directory, so it does lead to the stub. An empty answer
  // then comes from its form, not from a missing program.
  const std::string relative = fs::relative(tmp.folder("bin")).string();
  ASSERT_FALSE(relative.empty());
  ASSERT_NE(relative.front(), '/');
  EXPECT_EQ(LinuxRegistry(relative, "").findViewer(), "");
  // The relative entry is passed over without ending the search: the same program is found through
  // the absolute folder after it.
  EXPECT_EQ(LinuxRegistry(relative + ":" + tmp.folder("bin"), "").findViewer(),
            tmp.folder("bin") + "/hardinfo");
}

TEST(LinuxRegistry, AFolderNamedLikeAViewerIsNoViewer) {
  TempDir tmp;
  // A folder normally has execute permission as well, so a search that tested only that bit would
  // take this for a program.
  tmp.folder("bin/hardinfo");
  EXPECT_EQ(LinuxRegistry(tmp.folder("bin"), "").findViewer(), "");
}

TEST(LinuxRegistry, KnowsNoOtherKeyOrValue) {
  TempDir tmp;
  tmp.stub("bin", "hardinfo");
  LinuxRegistry reg(tmp.folder("bin"), "");
  RegKey key = 0;
  EXPECT_EQ(reg.RegOpenKeyExA(kHkeyLocalMachine, kSecondKey, 0, kKeyRead, &key),
            kErrorFileNotFound);
  // A parent of the registered key is not found either; the path must match as a whole.
  EXPECT_EQ(reg.RegOpenKeyExA(kHkeyLocalMachine, "SOFTWARE", 0, kKeyRead, &key),
            kErrorFileNotFound);
  EXPECT_EQ(reg.RegOpenKeyExA(0x80000001u, kFirstKey, 0, kKeyRead, &key), kErrorFileNotFound);
  // Starts with a text so that the empty string checked below shows the failed lookup cleared it.
  std::string keyVal = kBefore;
  EXPECT_FALSE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "VERSION", keyVal));
  EXPECT_EQ(keyVal, "");
  // Names compare without regard to case, as in the real registry.
  EXPECT_TRUE(GetKeyValue(reg, kHkeyLocalMachine, "software\\microsoft\\shared tools\\msinfo",
                          "path", keyVal));
}

TEST(LinuxRegistry, GrantsReadAccessOnly) {
  TempDir tmp;
  tmp.stub("bin", "hardinfo");
  LinuxRegistry reg(tmp.folder("bin"), "");
  RegKey key = 0;
  // The request is refused outright, not narrowed to reading, and key keeps its 0.
  EXPECT_EQ(reg.RegOpenKeyExA(kHkeyLocalMachine, kFirstKey, 0, 0x2003F, &key), kErrorAccessDenied);
  EXPECT_EQ(key, 0u);
  ASSERT_EQ(reg.RegOpenKeyExA(kHkeyLocalMachine, kFirstKey, 0, kKeyQueryValue, &key),
            kErrorSuccess);
  EXPECT_EQ(reg.RegCloseKey(key), kErrorSuccess);
  EXPECT_EQ(reg.RegCloseKey(key), kErrorInvalidHandle) << "a key closes once";
  EXPECT_EQ(reg.RegCloseKey(0), kErrorInvalidHandle);
}

TEST(LinuxRegistry, ReportsTheSizeNeededWhenTheBufferIsShort) {
  TempDir tmp;
  const std::string viewer = tmp.stub("bin", "hardinfo");
  LinuxRegistry reg(tmp.folder("bin"), "");
  RegKey key = 0;
  ASSERT_EQ(reg.RegOpenKeyExA(kHkeyLocalMachine, kFirstKey, 0, kKeyRead, &key), kErrorSuccess);
  unsigned char small[4] = {};
  // Size goes in as the room in the buffer and comes back as the bytes needed. Four bytes cannot
  // hold the stub's full path.
  std::uint32_t size = sizeof small;
  std::uint32_t type = 0;
  EXPECT_EQ(reg.RegQueryValueExA(key, "PATH", &type, small, &size), kErrorMoreData);
  EXPECT_EQ(size, viewer.size() + 1);
  // The buffer is exactly the reported size, so the second call also checks that an exact fit is
  // accepted. The count includes the closing zero byte, hence the + 1 above and the '\0' below.
  std::vector<unsigned char> enough(size);
  EXPECT_EQ(reg.RegQueryValueExA(key, "PATH", &type, enough.data(), &size), kErrorSuccess);
  EXPECT_EQ(type, kRegSz);
  EXPECT_EQ(std::string(enough.begin(), enough.end()), viewer + '\0');
  reg.RegCloseKey(key);
}

}  // namespace
}  // namespace zivra
