/*
 * Checks the log's file sink: when it appends, when it rotates and what the two files then hold.
 * Each test opens the sink in its own data folder, logs, and closes the sink before reading the
 * files back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/support/test_world.h"

using Engine::Log;

namespace {

std::vector<std::string> Lines(const std::filesystem::path& _path) {
  std::vector<std::string> lines;
  std::ifstream in(_path);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

struct LogFileTest : ::testing::Test {
  Zarvo::Testing::TestWorld tw;
  // Both paths are built from the world's data folder, so the world must be declared before them.
  std::filesystem::path path = tw.DataDir() / "game.log";
  std::filesystem::path older = tw.DataDir() / "game.log.1";
  void SetUp() override { Log::SetStderrEnabled(false); }
  void TearDown() override {
    // The sink belongs to the static log, not to the fixture, so it has to be closed here before
    // the world goes away.
    Log::CloseFileSink();
    Log::SetStderrEnabled(true);
  }
};

}  // namespace

// A flood of lines keeps the file and its one older copy near the cap; the newest lines stay.
TEST_F(LogFileTest, TheFileRotatesToOneOlderCopyAtItsCap) {
  constexpr std::uintmax_t kCap = 1000;
  ASSERT_TRUE(Log::OpenFileSink(path, kCap));
  for (int i = 0; i < 500; ++i) Log::Info("line " + std::to_string(i) + std::string(30, '.'));
  Log::CloseFileSink();
  EXPECT_LT(std::filesystem::file_size(path), kCap);
  EXPECT_GE(std::filesystem::file_size(older), kCap);
  // A line is at most 45 bytes with its newline, so a file that passes the cap by its last line
  // stays well below 1100.
  EXPECT_LT(std::filesystem::file_size(older), kCap + 100);
  EXPECT_FALSE(std::filesystem::exists(tw.DataDir() / "game.log.2"));
  const std::vector<std::string> current = Lines(path);
  ASSERT_FALSE(current.empty());
  EXPECT_EQ(current.back().rfind("info: line 499", 0), 0U) << current.back();
  const std::vector<std::string> previous = Lines(older);
  ASSERT_FALSE(previous.empty());
  // The older copy ends where the current file begins.
  const int lastOlder = std::stoi(previous.back().substr(11));
  // Skips the 11 characters of "info: line "; stoi then stops at the first dot.
  const int firstCurrent = std::stoi(current.front().substr(11));
  EXPECT_EQ(lastOlder + 1, firstCurrent);
}

TEST_F(LogFileTest, AFullFileFromAnEarlierRunIsRotatedAtOpen) {
  std::ofstream(path) << std::string(2000, 'x') << "\n";
  ASSERT_TRUE(Log::OpenFileSink(path, 1000));
  Log::Info("fresh");
  Log::CloseFileSink();
  EXPECT_EQ(Lines(path), std::vector<std::string>{"info: fresh"});
  // The old file is moved whole, even at twice the cap: 2000 characters and a newline.
  EXPECT_EQ(std::filesystem::file_size(older), 2001U);
}

TEST_F(LogFileTest, AFileBelowTheCapIsAppendedTo) {
  std::ofstream(path) << "info: before\n";
  ASSERT_TRUE(Log::OpenFileSink(path, 1000));
  Log::Warning("after");
  Log::CloseFileSink();
  EXPECT_EQ(Lines(path), (std::vector<std::string>{"info: before", "warning: after"}));
  EXPECT_FALSE(std::filesystem::exists(older));
}
