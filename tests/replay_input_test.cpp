// The replay tool's guard against outside input: its separator option, its key-down tokens,
// the tokens it quotes back in its messages, and input or output that fails.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>

#include "tools/replay/Replay.h"

namespace zivra {
namespace {

// What one run leaves behind. The tests below expect status 0 for success, 2 for an option or
// input that is refused, and 1 for a stream that fails.
struct ReplayRun {
  int status;
  std::string out, err;
};

// Runs the tool in process on string streams. The input is taken by its length, so it may hold NUL
// bytes. The tests of failing streams call runReplay themselves, since they need stream buffers of
// their own.
ReplayRun replay(std::vector<std::string> args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out, err;
  const int status = runReplay(args, in, out, err);
  return {status, out.str(), err.str()};
}

struct SeparatorCase {
  const char* name;
  // A std::string, not a C string: the row "nul" holds one zero byte and must differ from the row
  // "empty".
  std::string separator;
  bool accepted;
};

// GoogleTest names a row by its name in its messages, not by its bytes.
void PrintTo(const SeparatorCase& row, std::ostream* os) {
  *os << row.name;
}

class Separator : public testing::TestWithParam<SeparatorCase> {};

TEST_P(Separator, OnePrintableCharacterOtherThanTab) {
  const SeparatorCase& c = GetParam();
  // 3FC00000 is 1.5 as an IEEE 754 single, so the output is "1", the separator and "5". The
  // separator's bytes must come out unchanged, however many they are.
  const ReplayRun r = replay({"--number-text", "--separator=" + c.separator}, "3FC00000\n");
  if (c.accepted) {
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1" + c.separator + "5\n");
  } else {
    EXPECT_EQ(r.status, 2);
    // The number line is valid, yet it gets no answer: a bad option stops the run before any
    // result is written.
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "error: --separator takes one printable character other than TAB\n");
  }
}

// The accepted rows cover UTF-8 lengths from one to four bytes. The refused ones are control
// characters, malformed UTF-8, and text that is not exactly one character. The row names become
// parts of the test names, so they keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Replay, Separator,
                         testing::Values(SeparatorCase{"comma", ",", true},
                                         SeparatorCase{"point", ".", true},
                                         SeparatorCase{"middle_dot_two_bytes", "\xC2\xB7", true},
                                         SeparatorCase{"arabic_comma_two_bytes", "\xD8\x8C", true},
                                         SeparatorCase{"euro_three_bytes", "\xE2\x82\xAC", true},
                                         SeparatorCase{"four_bytes", "\xF0\x9F\x98\x80", true},
                                         SeparatorCase{"empty", "", false},
                                         SeparatorCase{"tab", "\t", false},
                                         SeparatorCase{"newline", "\n", false},
                                         SeparatorCase{"nul", std::string(1, '\0'), false},
                                         SeparatorCase{"delete", "\x7F", false},
                                         SeparatorCase{"c1_next_line", "\xC2\x85", false},
                                         SeparatorCase{"lone_continuation", "\x80", false},
                                         SeparatorCase{"invalid_byte", "\xFF", false},
                                         SeparatorCase{"cut_short", "\xE2\x82", false},
                                         SeparatorCase{"overlong_comma", "\xC0\xAC", false},
                                         SeparatorCase{"surrogate", "\xED\xA0\x80", false},
                                         SeparatorCase{"beyond_unicode", "\xF4\x90\x80\x80", false},
                                         SeparatorCase{"two_characters", ",.", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TokenCase {
  const char* name;
  const char* token;
  bool accepted;
};

void PrintTo(const TokenCase& row, std::ostream* os) {
  *os << row.name;
}

class KeyDownToken : public testing::TestWithParam<TokenCase> {};

TEST_P(KeyDownToken, DecimalCodeAndShiftMask) {
  const TokenCase& c = GetParam();
  // A valid key comes first on the line, so the message must name the token at fault and not the
  // whole line.
  const ReplayRun r = replay({}, std::string("1 ") + c.token + "\n");
  if (c.accepted) {
    EXPECT_EQ(r.status, 0) << r.err;
  } else {
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, std::string("error: unknown token ") + c.token + "\n");
  }
}

// Both edges of each range: codes run from 0 to 65535 and shift masks from 0 to 7, three bits.
// Neither number may carry a sign or be left out. The huge code exceeds even 64 bits, so a parser
// that wrapped around could take it for a small one.
INSTANTIATE_TEST_SUITE_P(
    Replay, KeyDownToken,
    testing::Values(TokenCase{"code_zero", "k0", true}, TokenCase{"largest_code", "k65535", true},
                    TokenCase{"all_shift_bits", "k48+7", true},
                    TokenCase{"no_shift", "k48+0", true}, TokenCase{"negative_code", "k-1", false},
                    TokenCase{"code_beyond_16_bits", "k65536", false},
                    TokenCase{"huge_code", "k99999999999999999999", false},
                    TokenCase{"negative_shift", "k48+-1", false},
                    TokenCase{"unknown_shift_bit", "k48+8", false},
                    TokenCase{"signed_shift", "k48++1", false},
                    TokenCase{"empty_shift", "k48+", false}, TokenCase{"no_code", "k+1", false},
                    TokenCase{"trailing_letter", "k48x", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReplayInput, AnUnknownTokenIsQuotedBoundedAndEscaped) {
  // 10 MB of a token with NUL bytes, an escape sequence and bytes that are not UTF-8.
  std::string token = std::string("x\0\x1B[2J\xFF", 7) + "\\" + "\xC3\xA5";
  // The literal above is given its length, 7, because its NUL byte would otherwise end it.
  token += std::string(10'000'000, 'y');
  const ReplayRun r = replay({}, "1 2\n" + token + "\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.out, "");  // the first line's output is written
  // The limit of 64 counts bytes of the token, not characters of the message: 7 + 1 for the
  // backslash + 2 for the last letter make 10, which leaves 54 times "y". The backslash is escaped
  // too, so a quoted "\x00" cannot be mistaken for those four characters typed in the token.
  const std::string expected =
      "error: unknown token x\\x00\\x1B[2J\\xFF\\x5C\xC3\xA5" + std::string(64 - 10, 'y') + "...\n";
  EXPECT_EQ(r.err, expected);
}

TEST(ReplayInput, AnUnreadableNumberLineIsQuotedBounded) {
  const ReplayRun r =
      replay({"--number-text"}, std::string(1000, '\t') + std::string(200, 'Z') + "\n");
  EXPECT_EQ(r.status, 2);
  std::string tabs;
  // Each tab counts as one byte towards the 64 although it is written as four characters, so the
  // quote is 256 characters long and the "Z"s are never reached.
  for (int i = 0; i < 64; ++i) tabs += "\\x09";
  EXPECT_EQ(r.err, "error: not a bit pattern of 8 hexadecimal digits: " + tabs + "...\n");
}

// A stream buffer whose writes all fail, as on a full disk.
struct FullDisk : std::streambuf {
  // No put area is set, so each character written comes here; the end-of-file result makes the
  // stream set its badbit.
  int overflow(int) override { return traits_type::eof(); }
};

// A stream buffer whose reads fail after the first line, as on a broken device.
struct BrokenInput : std::streambuf {
  std::string first = "1\n";
  bool served = false;
  int underflow() override {
    // The istream catches this exception and sets its badbit. A reading loop then ends just as at
    // the end of the input, so the tool has to tell the two apart.
    if (served) throw std::runtime_error("read failed");
    served = true;
    // The buffer points into a member, so the characters stay valid while the stream reads them.
    setg(first.data(), first.data(), first.data() + first.size());
    return traits_type::to_int_type(first[0]);
  }
};

TEST(ReplayInput, OutputThatCannotBeWrittenIsAFailure) {
  for (const char* mode : {"keys", "numbers"}) {
    SCOPED_TRACE(mode);
    FullDisk full;
    std::ostream out(&full);
    // Valid input for either mode, so that writing is the only thing that can fail.
    std::istringstream in(std::string(mode) == "keys" ? "1 + 2 =\n" : "3F800000\n");
    std::ostringstream err;
    std::vector<std::string> args;
    if (std::string(mode) == "numbers") args.push_back("--number-text");
    EXPECT_EQ(runReplay(args, in, out, err), 1);
    EXPECT_EQ(err.str(), "error: the output could not be written\n");
  }
}

TEST(ReplayInput, InputThatCannotBeReadIsAFailure) {
  BrokenInput broken;
  std::istream in(&broken);
  std::ostringstream out, err;
  EXPECT_EQ(runReplay({}, in, out, err), 1);
  EXPECT_EQ(err.str(), "error: the input could not be read\n");
}

}  // namespace
}  // namespace zivra
