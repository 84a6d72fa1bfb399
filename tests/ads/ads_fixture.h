#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "game/data/local_analytics.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/economy/ads_manager.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/eager_player.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// The real game booted headless with the content's ad settings, played up to its first level.
struct AdsFixture : ::testing::Test {
  using State = Managers::GameManager::State;

  static TestWorld::Options Bare() { return TestWorld::Options::WithoutScene(); }

  TestWorld tw{Bare()};

  void Boot(const std::string& _ads = {}) {
    Game::LaunchOptions options;
    options.m_Ads = _ads;
    std::string error;
    ASSERT_TRUE(Game::SetUpGame(tw.World(), options, error)) << error;
    JoinEagerPlayer();
    ASSERT_TRUE(tw.StepUntil([] {
      const auto* game = Managers::GameManager::Instance();
      return game && game->m_State == State::Playing;
    }));
    // Tests that want interstitials to follow the cadence by themselves say so.
    Ads().SetInterAutoShow(false);
  }
  // A player past the first-play tutorial: ads and popups shown by themselves wait for its end.
  void PastTheTutorial() {
    Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
    tw.StepFrame();
  }
  // Boots, then waits until both full-screen ads have loaded.
  void BootReady() {
    Boot();
    ASSERT_TRUE(tw.StepUntil([&] { return Ads().IsInterstitialReady() && Ads().IsRewardedReady(); }, 600));
  }

  Managers::AdsManager& Ads() { return *Managers::AdsManager::Instance(); }
  Managers::GameManager& Game() { return *Managers::GameManager::Instance(); }
  Engine::SimulatedAdNetwork& Net() { return dynamic_cast<Engine::SimulatedAdNetwork&>(*Engine::AdService::Find(tw.World())); }
  Data::Remote::Parameters& Parameters() { return Data::RemoteVariables::Instance()->m_Parameters; }
  std::int64_t Coins() { return Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value; }

  // Every line of analytics.jsonl; the analytics service's own lines are there once its start-up
  // check (run by the impression reporting) has ended.
  std::vector<Engine::Json> AnalyticsLines() {
    auto* analytics = Data::LocalAnalytics::Find();
    for (int i = 0; i < 5000 && analytics && !analytics->IsCheckDone(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    tw.StepFrame();
    Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    return ReadJsonLines(tw.DataDir() / "analytics.jsonl");
  }
  // The names of the lines of one kind that start with _prefix, in order.
  std::vector<std::string> Names(const std::vector<Engine::Json>& _lines, const std::string& _kind,
                                 const std::string& _prefix) {
    std::vector<std::string> out;
    for (const auto& line : LinesOfKind(_lines, _kind)) {
      const std::string name = line.value("name", "");
      if (name.starts_with(_prefix)) out.push_back(name);
    }
    return out;
  }
};

}  // namespace Zarvo::Testing
