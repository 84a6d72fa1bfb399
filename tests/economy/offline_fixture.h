#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/wall_clock.h"
#include "engine/ui/button.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/data/save_file.h"
#include "game/economy/offline_earning_controller.h"
#include "game/economy/scripted_rewarded_ads.h"
#include "game/flow/game_manager.h"
#include "game/scenes/game_launcher.h"
#include "game/services/rewarded_ads.h"
#include "tests/data/analytics_lines.h"
#include "tests/support/test_world.h"

namespace Zarvo::Testing {

// The real game over a save of a small board, with the wall clock held where the test says. The
// gears of the circle pack earn 1, 3, 7, 16, 36, 80 a revolution for levels 1 to 6; none of the
// boards below fills a row, so no row multiplier counts.
struct OfflineGame {
  using State = Managers::GameManager::State;
  using Controller = Controllers::OfflineEarningController;
  using Gears = std::vector<std::pair<int, int>>;  // (slot number of the first map, gear level)

  static TestWorld::Options Bare() { return TestWorld::Options::WithoutScene(); }

  TestWorld tw{Bare()};

  // g = 50, 5 and 100: the head slot first, then along the first row and up the first column.
  static Gears Fifty() { return {{1, 5}, {2, 3}, {3, 3}}; }
  static Gears Five() { return {{1, 2}, {2, 1}, {3, 1}}; }
  static Gears Hundred() { return {{1, 6}, {2, 4}, {3, 2}, {5, 1}}; }

  static Data::Local::GameData Save(const Gears& _gears, const std::string& _lastLogin, int _offlineStep = 0) {
    Data::Local::GameData data;
    data.m_isTutorialCompleted = true;
    data.m_LastLoginTime = _lastLogin;
    for (const char* id : {"Add", "Income", "Speed", "OfflineEarning", "UnlockCurve"}) {
      Data::Local::IncrementalProperty step;
      step.m_Id = id;
      step.m_LevelIndex = std::string(id) == "OfflineEarning" ? _offlineStep : 0;
      data.m_IncrementalData.m_Data.push_back(step);
    }
    Data::Local::MapLocalData::Data map;
    map.m_Id = "Map_1";
    const auto slot = [&](const std::string& _id, int _state, int _number) {
      Data::Local::MapLocalData::Data::SlotData record;
      record.m_Id = _id;
      record.m_State = _state;
      for (const auto& [number, level] : _gears)
        if (number == _number) record.m_PlacementItemId = "Gear_" + std::to_string(level);
      map.m_SlotData.push_back(record);
    };
    for (int i = 1; i <= 40; ++i) slot("Slot_" + std::to_string(i), i <= 16 ? 3 : 0, i);
    for (int i = 1; i <= 3; ++i) slot("Slot_M" + std::to_string(i), 3, 0);
    data.m_MapLocalData.m_Data.push_back(map);
    data.m_MapLocalData.m_Data.emplace_back().m_Id = "Map_2";
    return data;
  }
  void WriteSave(const Data::Local::GameData& _data) {
    Engine::Records::Report report;
    std::ofstream(tw.DataDir() / "data.json") << Data::SaveFile::Serialise(_data, report);
  }

  static Engine::WallTime At(const std::string& _text) {
    std::string error;
    auto time = Engine::WallTime::Parse(_text, error);
    EXPECT_TRUE(time) << error;
    return time.value_or(Engine::WallTime{});
  }
  void Hold(const std::string& _now) { Engine::WallClock::Of(tw.World()).Hold(At(_now)); }

  // Boots and waits for the player; nothing about the absence is known yet.
  void Boot(const std::string& _ads = {}) {
    Game::LaunchOptions options;
    options.m_Ads = _ads;
    std::string error;
    ASSERT_TRUE(Game::SetUpGame(tw.World(), options, error)) << error;
    // The OFFLINE ladder of these cases: 5 percent a step, whatever the content ships.
    for (auto& property : Data::RemoteVariables::Instance()->m_IncrementalData.m_List)
      if (property.m_Id == "OfflineEarning")
        for (std::size_t i = 0; i < property.m_Values.size(); ++i) property.m_Values[i].m_Value = 5.0F * static_cast<float>(i);
    ASSERT_TRUE(InState(State::WaitingPlayerAct));
  }
  void Tap() {
    ASSERT_TRUE(Press("PlayBtn"));
    ASSERT_TRUE(InState(State::Playing));
  }
  // Until the absence has been offered (the popup is open) or settled as too small.
  bool UntilDealtWith() {
    return tw.StepUntil([&] { return Offline().m_isActive || Offline().m_isClaimed; }, 1200);
  }
  // The whole way from a save to the popup (or to nothing offered).
  void Play(const Data::Local::GameData& _save, const std::string& _now, const std::string& _ads = {}) {
    WriteSave(_save);
    Hold(_now);
    Boot(_ads);
    Tap();
    ASSERT_TRUE(UntilDealtWith());
  }

  bool InState(State _state, int _maxFrames = 900) {
    return tw.StepUntil(
        [&] {
          const auto* game = Managers::GameManager::Instance();
          return game != nullptr && game->m_State == _state;
        },
        _maxFrames);
  }
  bool Press(const std::string& _name) { return Engine::UI::Button::PressByName(tw.World(), _name); }
  // The claim button is on screen (the popup open and its delay over).
  bool ClaimShown() {
    const UI::CoreButton* button = Offline().m_NoThanksButton.Get();
    return button != nullptr && button->GetObject().IsActiveInHierarchy();
  }

  Controller& Offline() { return *tw.World().FindFirstOfType<Controller>(); }
  std::string Text(const Engine::Ref<Engine::UI::Text>& _text) { return _text.Get() ? _text->GetText() : "(none)"; }
  std::int64_t Coins() { return Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value; }
  std::string StoredTime() { return Data::PlayerData::Instance()->m_Data.m_LastLoginTime; }
  // The last-run time in the file on disk.
  std::string SavedTime() {
    std::ifstream in(tw.DataDir() / "data.json");
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Data::Local::GameData data;
    Engine::Records::Report report;
    std::string error;
    EXPECT_TRUE(Data::SaveFile::Parse(text, data, report, error)) << error;
    return data.m_LastLoginTime;
  }

  Managers::ScriptedRewardedAds& ScriptAds() {
    auto ads = std::make_shared<Managers::ScriptedRewardedAds>();
    Managers::RewardedAds::Install(tw.World(), ads);
    m_Ads = ads;
    return *ads;
  }
  // (amount, source) of the coin transactions from offline earnings.
  std::vector<std::pair<std::int64_t, std::string>> OfflinePayments() {
    Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    std::vector<std::pair<std::int64_t, std::string>> out;
    for (const auto& line : LinesOfKind(ReadJsonLines(tw.DataDir() / "analytics.jsonl"), "transaction")) {
      const std::string source = line.value("source", "");
      if (source.starts_with("offline_earning")) out.emplace_back(line.value("amount", std::int64_t{0}), source);
    }
    return out;
  }

  std::shared_ptr<Managers::ScriptedRewardedAds> m_Ads;
};

struct OfflineFixture : ::testing::Test, OfflineGame {};

}  // namespace Zarvo::Testing
