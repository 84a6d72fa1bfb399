#include <gtest/gtest.h>

#include "game/runner/runner_level.h"
#include "tests/screens/screens_fixture.h"

using Zarvo::Testing::ScreensFixture;
namespace RG = Zarvo::RunnerGenerator;

namespace {

// The runner level played through the level loop: its pickups pay the level's coins, a wall fails
// it, and after a revive the runner runs on and the finish still completes the level.
struct RunnerLevelPlay : ScreensFixture {
  RG::RunnerLevel& Level() { return *tw.World().FindFirstOfType<RG::RunnerLevel>(); }
};

TEST_F(RunnerLevelPlay, PickupsPayAndAWallFailsTheLevelWhichARevivePlaysToTheFinish) {
  Boot("RunnerLevel_1", false);
  ASSERT_TRUE(InState(State::WaitingPlayerAct));
  Level().Collect();
  EXPECT_EQ(InLevelCoins(), 0) << "nothing is paid before play";
  ASSERT_TRUE(Press("PlayBtn"));
  ASSERT_TRUE(InState(State::Playing));
  Level().Collect();
  EXPECT_EQ(InLevelCoins(), Level().m_CoinsPerCollectible);
  EXPECT_EQ(Transactions("ingame_coin", "runner_collectible"), std::vector<std::int64_t>{10});

  auto& ads = ScriptAds();
  ads.m_Script = {Zarvo::Managers::ScriptedRewardedAds::Outcome::Success};
  Level().Finish(false);  // as a wall does
  ASSERT_TRUE(InState(State::Failed, 5));
  ASSERT_TRUE(tw.StepUntil([&] { return Engine::UI::Button::FindByName(tw.World(), "ReturnBtn") != nullptr; }, 600));
  ASSERT_TRUE(Press("ReturnBtn"));
  ASSERT_TRUE(InState(State::Playing, 120));
  ASSERT_TRUE(InState(State::Completed, 60 * 40)) << "the revived runner reaches the finish";
  EXPECT_TRUE(tw.Log().Contains("[Runner] Finished"));
}

}  // namespace
