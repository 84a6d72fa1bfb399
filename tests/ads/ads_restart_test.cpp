#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/flow/performance_manager.h"
#include "tests/ads/ads_fixture.h"

using Outcome = Engine::SimulatedAdNetwork::Outcome;
using Zarvo::Testing::AdsFixture;

namespace {

// A restart from the loader (a tester's jump to a level or reset) builds a new ads manager over the
// network that is already up: its videos still pay.
TEST_F(AdsFixture, AfterARestartFromTheLoaderARewardedVideoStillPays) {
  BootReady();
  Zarvo::Managers::PerformanceManager::Instance()->LoadLevel(1);
  tw.StepFrame();
  ASSERT_EQ(tw.Scenes().LoadedCount(), 1U) << "the loader alone";
  ASSERT_TRUE(tw.StepUntil(
      [&] {
        const auto* game = Zarvo::Managers::GameManager::Instance();
        return game && game->m_State == State::Playing;
      },
      1200));
  EXPECT_FALSE(tw.Log().Contains("already initialised"));
  ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsRewardedReady(); }, 600));
  int granted = 0;
  Net().QueueOutcome(Outcome::WatchToEnd);
  ASSERT_TRUE(Ads().ShowRewarded("upgrade_Income", std::nullopt, [&] { ++granted; }, {}, {}));
  ASSERT_TRUE(tw.StepUntil([&] { return granted > 0; }, 60 * 40));
  EXPECT_EQ(granted, 1);
}

}  // namespace
