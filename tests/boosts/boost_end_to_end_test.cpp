/*
 * Plays two games in a row: the first builds a chain of gears and quits, the second starts from a
 * copy of its data.json and is driven by an input script alone. The test then only steps real time
 * and reads the coin balance over two windows of 20 s, one before the boost and one inside it. The
 * windows have to stay clear of the button presses and the video, so script times and step lengths
 * belong together.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/data/local_publisher.h"
#include "game/scenes/game_launcher.h"
#include "tests/boosts/boosts_fixture.h"

namespace {

using Zarvo::Testing::BoostsFixture;
using Zarvo::Testing::TestWorld;

// A player with a chain of gears takes the speed boost through the input script while ads are
// always there: the video plays, then the game runs twice as fast for the boost's 30 s.
constexpr const char* kTakeTheSpeedBoost = R"(# time  step
1.5  press PlayBtn
33   press SpeedBoostBtn   # due 30 s after play; a 10 s video
)";

TEST_F(BoostsFixture, ASpeedBoostTakenByAScriptDoublesTheCoinsPerSecondForItsDuration) {
  Play();
  Zarvo::Game::Gear* head = Place("Gear_5", Slot(1, 1));
  ASSERT_NE(head, nullptr);
  Place("Gear_4", Slot(2, 1));
  Place("Gear_3", Slot(3, 1));
  for (auto& record : Data().m_Data.m_BoostData.m_Data) record.m_ShownCounter = 1;  // no first-time popups
  tw.StepSeconds(1.0);
  tw.Quit();

  TestWorld game{Bare()};
  std::filesystem::copy_file(tw.DataDir() / "data.json", game.DataDir() / "data.json");
  const auto script = game.DataDir() / "speed.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before SetUpGame gets its path.
  std::ofstream(script) << kTakeTheSpeedBoost;
  Zarvo::Game::LaunchOptions options;
  options.m_Input = script;
  options.m_Ads = "always";
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(game.World(), options, error)) << error;
  auto coins = [] { return Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value; };

  game.StepRealSeconds(12.0);
  const std::int64_t before = coins();
  // This window covers 12 s to 32 s and so ends before the press at 33 s.
  game.StepRealSeconds(20.0);
  const double normal = static_cast<double>(coins() - before) / 20.0;
  ASSERT_GT(normal, 0.0) << "the chain earns";

  game.StepRealSeconds(18.0);  // 50 s: the video is over, the boost runs
  EXPECT_FLOAT_EQ(game.Time().TimeScale(), 2.0F);
  const std::int64_t start = coins();
  // Pressed at 33 s and with a 10 s video, the boost runs from about 43 s to 73 s; this window, 50
  // s to 70 s, lies wholly inside it.
  game.StepRealSeconds(20.0);
  const double boosted = static_cast<double>(coins() - start) / 20.0;
  RecordProperty("coins_per_second", std::to_string(normal) + " then " + std::to_string(boosted));
  EXPECT_NEAR(boosted / normal, 2.0, 0.15) << normal << " and " << boosted << " coins a second";

  game.StepRealSeconds(10.0);  // 80 s: over
  EXPECT_FLOAT_EQ(game.Time().TimeScale(), 1.0F);

  // Flushed first, so that the lines read next include the latest events.
  Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
  const auto lines = Zarvo::Testing::ReadJsonLines(game.DataDir() / "analytics.jsonl");
  auto count = [&](const char* _name) {
    int n = 0;
    for (const auto& line : Zarvo::Testing::LinesOfKind(lines, "event")) n += line.value("name", "") == _name ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("rw_Boost_Speed_success"), 1);
  EXPECT_EQ(count("Boost_Speed_active"), 1);
  EXPECT_FALSE(game.Log().Contains("no active, interactable button")) << game.Log().Dump();
}

}  // namespace
