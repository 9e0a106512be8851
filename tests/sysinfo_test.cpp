// Reading registry values and finding System Information, over the in-memory registry. The
// Linux stand-in for the registry has its tests beside the Linux window's, in tests/qt/.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/about/SysInfo.h"
#include "platform/memory/MemoryPlatform.h"

namespace zivra {
namespace {

// The two keys where System Information is registered.
const std::string kFirstKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const std::string kSecondKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const std::string kProgramPath =
    "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo\\msinfo32.exe";
// The rows append \MSINFO32.EXE in capitals, while kProgramPath ends in small letters, so the
// started path tells which key it was built from.
const std::string kFolder = "C:\\Program Files\\Common Files\\Microsoft Shared\\MSInfo";

// Stores exactly the bytes given and adds no terminating zero. Text with a zero inside has to come
// as a std::string with its length, since a plain literal ends at its first zero.
MemoryRegistry::Value bytes(std::uint32_t type, const std::string& data) {
  return {type, std::vector<unsigned char>(data.begin(), data.end())};
}

MemoryRegistry::Value dword(std::uint32_t number) {
  std::vector<unsigned char> data;
  // Lowest byte first, as a registry DWORD is stored: 0x00010005 becomes 05 00 01 00.
  for (int i = 0; i < 4; ++i) data.push_back(static_cast<unsigned char>(number >> (8 * i)));
  return {kRegDword, data};
}

// ---- GetKeyValue -------------------------------------------------------------------------

struct ValueRow {
  const char* name;
  std::optional<MemoryRegistry::Value> stored;  // none: the key exists without the value
  bool result;
  std::string keyVal;  // what keyVal holds afterwards; it holds "before" on entry
};

void PrintTo(const ValueRow& row, std::ostream* os) {
  *os << row.name;
}

// A mark that no row stores as its value, so a keyVal left alone differs from one that was
// emptied. It has to stay above kValueRows, whose entries copy it during initialisation, which
// runs in order of definition.
const std::string kBefore = "before";

// Three outcomes are told apart: text or a DWORD replaces keyVal, a failure empties it, and a
// value of another type succeeds but leaves it alone. The 1024-byte limit counts the stored bytes
// including the zero, so 1023 letters and a zero fit, as do 1024 letters alone, while 1024 letters
// and a zero make 1025 bytes and fail. A DWORD reads as unsigned decimal: 0x00010005 is 65536 + 5
// = 65541.
const ValueRow kValueRows[] = {
    {"TextWithTerminatingZero", bytes(kRegSz, std::string("abc\0", 4)), true, "abc"},
    {"TextWithoutTerminatingZero", bytes(kRegSz, "abc"), true, "abc"},
    // Only the one last byte is looked at: a zero inside stays, and so does a second zero.
    {"InnerZeroKept", bytes(kRegSz, std::string("ab\0c", 4)), true, std::string("ab\0c", 4)},
    {"OnlyTheLastZeroDropped", bytes(kRegSz, std::string("ab\0\0", 4)), true,
     std::string("ab\0", 3)},
    {"OnlyAZero", bytes(kRegSz, std::string(1, '\0')), true, ""},
    {"EmptyValueFails", bytes(kRegSz, ""), false, ""},
    {"FillsTheBufferWithoutZero", bytes(kRegSz, std::string(1024, 'x')), true,
     std::string(1024, 'x')},
    {"FillsTheBufferWithZero", bytes(kRegSz, std::string(1023, 'x') + '\0'), true,
     std::string(1023, 'x')},
    {"LongerThanTheBufferFails", bytes(kRegSz, std::string(1025, 'x')), false, ""},
    {"LongerTextWithZeroFails", bytes(kRegSz, std::string(1024, 'x') + '\0'), false, ""},
    {"DwordZero", dword(0), true, "0"},
    {"DwordSmall", dword(5), true, "5"},
    {"DwordTopByteZero", dword(0x00010005), true, "65541"},
    {"DwordLowBytesZero", dword(0x01000000), true, "16777216"},
    {"DwordLargest", dword(0xFFFFFFFF), true, "4294967295"},
    {"BinaryKeepsKeyVal", bytes(kRegBinary, "\x01\x02"), true, kBefore},
    {"ExpandableTextKeepsKeyVal", bytes(kRegExpandSz, std::string("%X%\0", 4)), true, kBefore},
    {"TypeNoneKeepsKeyVal", bytes(kRegNone, "x"), true, kBefore},
    {"MissingValueFails", std::nullopt, false, ""},
};

class GetKeyValueRows : public testing::TestWithParam<ValueRow> {};

TEST_P(GetKeyValueRows, GivesTheTextAndClosesTheKey) {
  const ValueRow& row = GetParam();
  MemoryRegistry reg;
  reg.addKey(kHkeyLocalMachine, "SOFTWARE\\Test");
  // The key is there in each row, so a row without a stored value fails at the query and not at
  // the open.
  if (row.stored) reg.setValue(kHkeyLocalMachine, "SOFTWARE\\Test", "Value", *row.stored);

  std::string keyVal = kBefore;
  EXPECT_EQ(GetKeyValue(reg, kHkeyLocalMachine, "SOFTWARE\\Test", "Value", keyVal), row.result);
  EXPECT_EQ(keyVal, row.keyVal);
  // The key that was opened is the one closed, once, whatever the outcome.
  ASSERT_EQ(reg.closed().size(), 1u);
  // Handle 0 is what gets closed when the open failed, so any other number shows that the key was
  // really opened.
  EXPECT_NE(reg.closed()[0], 0u);
  EXPECT_EQ(reg.openCount(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Values, GetKeyValueRows, testing::ValuesIn(kValueRows),
                         [](const auto& info) { return std::string(info.param.name); });

// A failed open ends the same way as a failed query: keyVal is emptied and the close still
// happens, here with handle 0.
TEST(GetKeyValue, MissingKeyFailsAndClosesHandleZero) {
  MemoryRegistry reg;
  std::string keyVal = kBefore;
  EXPECT_FALSE(GetKeyValue(reg, kHkeyLocalMachine, "SOFTWARE\\Nowhere", "Value", keyVal));
  EXPECT_EQ(keyVal, "");
  ASSERT_EQ(reg.closed().size(), 1u);
  EXPECT_EQ(reg.closed()[0], 0u);
}

TEST(GetKeyValue, OpensForReadingOnly) {
  MemoryRegistry reg;
  reg.setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
  std::string keyVal;
  ASSERT_TRUE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
  EXPECT_NE(reg.lastAccess() & kKeyQueryValue, 0u) << "reading a value needs query access";
  // Clearing the read bits leaves whatever else was asked for, so a mask narrower than kKeyRead
  // passes too and one with a write right fails.
  EXPECT_EQ(reg.lastAccess() & ~kKeyRead, 0u) << "no right beyond read access";
}

TEST(GetKeyValue, KeyRefusingWriteAccessIsStillRead) {
  MemoryRegistry reg;
  reg.setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
  reg.denyWrite(kHkeyLocalMachine, kFirstKey);
  std::string keyVal;
  EXPECT_TRUE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
  EXPECT_EQ(keyVal, kProgramPath);
  EXPECT_EQ(reg.openCount(), 0u);
}

// A registry that refuses every open, whatever the access asked for, and records closes.
class RefusingRegistry : public Registry {
 public:
  // The handle is not written through the last pointer, so the 0 that the test finds closed has to
  // come from the value GetKeyValue gave its handle before the open.
  long RegOpenKeyExA(RegKey, std::string_view, std::uint32_t, std::uint32_t, RegKey*) override {
    return kErrorAccessDenied;
  }
  long RegQueryValueExA(RegKey, std::string_view, std::uint32_t*, unsigned char*,
                        std::uint32_t*) override {
    ++queries;
    return kErrorInvalidHandle;
  }
  long RegCloseKey(RegKey key) override {
    closed.push_back(key);
    return kErrorInvalidHandle;
  }
  int queries = 0;
  std::vector<RegKey> closed;
};

TEST(GetKeyValue, KeyThatCannotBeOpenedFails) {
  RefusingRegistry reg;
  std::string keyVal = kBefore;
  EXPECT_FALSE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
  EXPECT_EQ(keyVal, "");
  EXPECT_EQ(reg.queries, 0);
  EXPECT_EQ(reg.closed, std::vector<RegKey>{0});
}

// Passes calls on to a MemoryRegistry and records what the query was handed.
class QuerySpy : public MemoryRegistry {
 public:
  // The snapshot has to come before the base call, which writes the value and its size into the
  // same arguments. Both pointers are used unchecked, so this works only for a query that passes a
  // buffer and a size.
  long RegQueryValueExA(RegKey key, std::string_view valueName, std::uint32_t* type,
                        unsigned char* data, std::uint32_t* size) override {
    sizeOnEntry = *size;
    allZero = true;
    for (std::uint32_t i = 0; i < *size; ++i) allZero = allZero && data[i] == 0;
    return MemoryRegistry::RegQueryValueExA(key, valueName, type, data, size);
  }
  // Both start at values that the test refuses, so it also fails if the query is never made.
  std::uint32_t sizeOnEntry = 0;
  bool allZero = false;
};

TEST(GetKeyValue, QueriesIntoAZeroedBufferOf1024Bytes) {
  QuerySpy reg;
  reg.setText(kHkeyLocalMachine, kFirstKey, "PATH", "x");
  std::string keyVal;
  ASSERT_TRUE(GetKeyValue(reg, kHkeyLocalMachine, kFirstKey, "PATH", keyVal));
  // Checked along with the zeros because the spy scans only the announced size; a size of 0 would
  // make allZero true without a byte being read.
  EXPECT_EQ(reg.sizeOnEntry, 1024u);
  EXPECT_TRUE(reg.allZero);
}

// ---- StartSysInfo ------------------------------------------------------------------------

struct StartRow {
  const char* name;
  std::function<void(MemoryPlatform&)> setUp;
  std::optional<std::string> started;  // none: nothing starts and the message shows
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const StartRow& row, std::ostream* os) {
  *os << row.name;
}

// The rows follow the lookup order: PATH under the first key is started as it stands, and only
// when that lookup fails is MSINFO under the second key taken as a folder, joined with
// \MSINFO32.EXE and started if that file exists. A lookup fails for a missing key, a missing value
// or one that is too long. Once a first value is found, a failed start does not lead on to the
// second key.
const StartRow kStartRows[] = {
    {"FirstValueStartedWithoutExistenceTest",
     [](MemoryPlatform& p) {
       // No file is added to p.files, so the start shows that this path is not looked up first.
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
     },
     kProgramPath},
    {"FirstValueWinsOverSecond",
     [](MemoryPlatform& p) {
       // A different path from the second key's, whose lookup would also succeed, so the result
       // shows which was used.
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", "D:\\Erste.exe");
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     "D:\\Erste.exe"},
    {"FirstValueWithoutZeroStartedWhole",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath, false);
     },
     kProgramPath},
    {"FirstKeyRefusingWriteAccess",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
       p.memoryRegistry().denyWrite(kHkeyLocalMachine, kFirstKey);
     },
     kProgramPath},
    {"SecondKeyFolderHoldsTheProgram",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     kFolder + "\\MSINFO32.EXE"},
    {"SecondKeyAfterFirstKeyWithoutValue",
     [](MemoryPlatform& p) {
       p.memoryRegistry().addKey(kHkeyLocalMachine, kFirstKey);
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     kFolder + "\\MSINFO32.EXE"},
    {"SecondKeyAfterTooLongFirstValue",
     [](MemoryPlatform& p) {
       // 3 + 1100 + 4 = 1107 bytes before any zero, more than the 1024 the buffer holds, so the
       // first lookup fails.
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH",
                                  "C:\\" + std::string(1100, 'a') + ".exe");
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     kFolder + "\\MSINFO32.EXE"},
    {"SecondKeyWithoutTheFile",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\msinfo.exe");
     },
     std::nullopt},
    {"SecondKeyWithoutValue",
     [](MemoryPlatform& p) {
       p.memoryRegistry().addKey(kHkeyLocalMachine, kSecondKey);
       // A bait: if the failed lookup's empty folder were still joined with the file name, this
       // file would be found and started.
       p.files.insert("\\MSINFO32.EXE");
     },
     std::nullopt},
    {"NoKeys", [](MemoryPlatform&) {}, std::nullopt},
    {"FirstKeyWithoutValueOnly",
     [](MemoryPlatform& p) { p.memoryRegistry().addKey(kHkeyLocalMachine, kFirstKey); },
     std::nullopt},
    {"TooLongFirstValueOnly",
     [](MemoryPlatform& p) {
       // setText adds a terminating zero unless its last argument is false, so 1024 letters become
       // 1025 bytes, one too many.
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", std::string(1024, 'a'));
     },
     std::nullopt},
    // A binary value counts as found but leaves the path empty, and the empty path fails to
    // start, even though the second key would have led to the program.
    {"BinaryFirstValueStartsEmptyPath",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setValue(kHkeyLocalMachine, kFirstKey, "PATH",
                                   bytes(kRegBinary, kProgramPath));
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
     },
     std::nullopt},
    {"FirstValueOnlyAZero",
     [](MemoryPlatform& p) {
       // The lookup succeeds, since the one zero is dropped and empty text remains, so again it is
       // an empty path that fails to start.
       p.memoryRegistry().setValue(kHkeyLocalMachine, kFirstKey, "PATH",
                                   bytes(kRegSz, std::string(1, '\0')));
     },
     std::nullopt},
    {"FirstValueFailsToStart",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
       p.programsStart = false;
     },
     std::nullopt},
    {"SecondValueFailsToStart",
     [](MemoryPlatform& p) {
       p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
       p.files.insert(kFolder + "\\MSINFO32.EXE");
       // The file exists, so the lookup gets as far as the start, and the failure comes from
       // there.
       p.programsStart = false;
     },
     std::nullopt},
};

class StartSysInfoRows : public testing::TestWithParam<StartRow> {};

TEST_P(StartSysInfoRows, StartsTheProgramOrShowsTheMessage) {
  const StartRow& row = GetParam();
  MemoryPlatform p;
  row.setUp(p);
  StartSysInfo(p);

  if (row.started) {
    EXPECT_EQ(p.startedPrograms(), std::vector<std::string>{*row.started});
    EXPECT_TRUE(p.messages().empty());
  } else {
    EXPECT_TRUE(p.startedPrograms().empty());
    // ASSERT ends the test here when there is no message, so that the lines below never index an
    // empty list.
    ASSERT_EQ(p.messages().size(), 1u);
    EXPECT_EQ(p.messages()[0].text, "System Information Is Unavailable At This Time");
    EXPECT_EQ(p.messages()[0].style, MessageStyle::Plain);
    EXPECT_EQ(p.messages()[0].title, "Zivra");
  }
  EXPECT_EQ(p.memoryRegistry().openCount(), 0u);
  EXPECT_EQ(p.memoryRegistry().lastAccess() & ~kKeyRead, 0u);
}

INSTANTIATE_TEST_SUITE_P(Lookups, StartSysInfoRows, testing::ValuesIn(kStartRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StartSysInfo, EachLookupClosesItsKey) {
  MemoryPlatform p;
  p.memoryRegistry().addKey(kHkeyLocalMachine, kFirstKey);
  p.memoryRegistry().setText(kHkeyLocalMachine, kSecondKey, "MSINFO", kFolder);
  StartSysInfo(p);
  // Both keys were opened (the first has no value) and both were closed.
  ASSERT_EQ(p.memoryRegistry().closed().size(), 2u);
  EXPECT_NE(p.memoryRegistry().closed()[0], 0u);
  EXPECT_NE(p.memoryRegistry().closed()[1], 0u);
  EXPECT_EQ(p.memoryRegistry().openCount(), 0u);
}

// A window system whose program start throws instead of reporting failure.
class ThrowingStartPlatform : public MemoryPlatform {
 public:
  // Fails by an exception and not by the refusal that programsStart = false brings about, so
  // StartSysInfo has to catch it to show its message.
  bool startProgram(std::string_view) override {
    throw PlatformError(53, "the program cannot be started");
  }
};

TEST(StartSysInfo, AnyOtherFailureShowsTheMessage) {
  ThrowingStartPlatform p;
  // A usable first value is needed to reach the start, and so the throw.
  p.memoryRegistry().setText(kHkeyLocalMachine, kFirstKey, "PATH", kProgramPath);
  EXPECT_NO_THROW(StartSysInfo(p));
  ASSERT_EQ(p.messages().size(), 1u);
  EXPECT_EQ(p.messages()[0].text, "System Information Is Unavailable At This Time");
}

}  // namespace
}  // namespace zivra
