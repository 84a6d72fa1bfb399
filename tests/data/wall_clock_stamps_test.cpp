#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/json.h"
#include "engine/core/wall_clock.h"
#include "game/core/utilities.h"
#include "game/data/analytics_file.h"
#include "game/data/player_data.h"
#include "tests/support/test_world.h"

namespace {

// Everything that writes the time of day takes it from the world's clock, so a test or a run with
// the clock set sees the times it chose.
TEST(WallClockStamps, AnalyticsLinesKeptAsideSavesAndTheSystemTimeReadTheWorldsClock) {
  Zarvo::Testing::TestWorld tw;
  std::string error;
  const auto now = Engine::WallTime::Parse("2026-12-25T10:00:00.250+01:00", error);
  ASSERT_TRUE(now) << error;
  Engine::WallClock::Of(tw.World()).Hold(*now);

  EXPECT_EQ(Zarvo::Data::AnalyticsFile::NewLine("event").at("time"), "2026-12-25T09:00:00.250Z");
  EXPECT_DOUBLE_EQ(Zarvo::Core::Utilities::Utilities::SystemTimeInMilliseconds(), 1798189200250.0);

  std::ofstream(tw.DataDir() / "data.json") << "not a save";
  Zarvo::Data::PlayerData data;
  data.LoadData();
  EXPECT_TRUE(std::filesystem::exists(tw.DataDir() / "data.json.corrupt-20261225T090000Z")) << tw.Log().Dump();
}

}  // namespace
