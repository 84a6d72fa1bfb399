/*
 * Feeds tables of texts to the flag checkers and compares whether each one objects with what the
 * table expects. A checker returns an error message, and an empty message means the value is
 * accepted. ExpectAll drives the three number checkers, while the output file test needs a real
 * folder on disk and takes it from a TestWorld.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scenes/flag_values.h"
#include "tests/support/test_world.h"

namespace FlagValues = Zarvo::Game::FlagValues;

namespace {

struct Case {
  const char* m_Text;
  bool m_Ok;
};

// A refusal also has to be a message without a line break and under 120 characters.
void ExpectAll(const std::vector<Case>& _cases, const std::function<std::string(std::string_view)>& _check) {
  for (const Case& c : _cases) {
    const std::string error = _check(c.m_Text);
    EXPECT_EQ(error.empty(), c.m_Ok) << '"' << c.m_Text << "\": " << error;
    if (!c.m_Ok) {
      EXPECT_EQ(error.find('\n'), std::string::npos) << c.m_Text;
      EXPECT_LT(error.size(), 120U) << "a short line: " << error;
    }
  }
}

}  // namespace

TEST(FlagValues, SecondsMustBeAFiniteNumberOfZeroOrMore) {
  // 1e400 is well formed but lies beyond the range of a double (about 1.8e308), so it is refused
  // just as infinity is.
  ExpectAll({{"0", true},       {"5", true},     {"2.5", true},  {"1e3", true},   {"nan", false},  {"NaN", false},
             {"inf", false},    {"-inf", false}, {"-1", false},  {"-0.5", false}, {"abc", false},  {"", false},
             {"1e400", false},  {"0x10", false}, {"5s", false},  {" 5", false},   {"+5", false},   {"infinity", false}},
            [](std::string_view _text) { return FlagValues::CheckSeconds(_text); });
}

TEST(FlagValues, CountsAreWholeNumbersFromTheirMinimum) {
  // The largest accepted count is 2^63 - 1; one more no longer fits a signed 64-bit integer.
  ExpectAll({{"0", true}, {"60", true}, {"9223372036854775807", true}, {"9223372036854775808", false}, {"-3", false},
             {"1.5", false}, {"nan", false}, {"inf", false}, {"", false}, {"0x10", false}, {"12abc", false}},
            [](std::string_view _text) { return FlagValues::CheckCount(_text, 0); });
  ExpectAll({{"1", true}, {"0", false}, {"-1", false}},
            [](std::string_view _text) { return FlagValues::CheckCount(_text, 1); });
}

TEST(FlagValues, ASeedIsAWholeNumberOfZeroOrMore) {
  // Seeds use the whole unsigned 64-bit range: 2^64 - 1 passes, 2^64 overflows.
  ExpectAll({{"0", true}, {"42", true}, {"18446744073709551615", true}, {"18446744073709551616", false},
             {"-1", false}, {"nan", false}, {"1.5", false}, {"", false}},
            [](std::string_view _text) { return FlagValues::CheckSeed(_text); });
}

TEST(FlagValues, AnOutputFileNeedsAFolderThatExists) {
  Zarvo::Testing::TestWorld tw;
  EXPECT_EQ(FlagValues::CheckOutputFile(tw.DataDir() / "shot.png"), "");
  EXPECT_EQ(FlagValues::CheckOutputFile("shot.png"), "") << "the working folder";
  EXPECT_NE(FlagValues::CheckOutputFile(tw.DataDir() / "no-such-folder" / "shot.png"), "");
  EXPECT_NE(FlagValues::CheckOutputFile(tw.DataDir() / "dir/"), "");
  EXPECT_NE(FlagValues::CheckOutputFile(""), "");
}

TEST(FlagValues, AnOverlongValueIsCutInTheMessage) {
  // The trailing x spoils the number, and quoting all 5001 characters would break the length
  // limit.
  const std::string error = FlagValues::CheckSeconds(std::string(5000, '9') + "x");
  EXPECT_LT(error.size(), 120U) << error;
}
