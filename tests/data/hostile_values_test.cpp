// Values an edited save, a remote section, the clock or a flag may hold, at the ends of their
// types: each is brought into range (or refused) and no arithmetic on it overflows. The sanitizer
// suite runs this table, where an overflow aborts instead of wrapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <string>

#include "game/data/incremental_manager.h"
#include "game/data/remote_section.h"
#include "game/economy/base_boost.h"
#include "game/economy/boost_merge.h"
#include "game/economy/boost_pop_up.h"
#include "game/economy/boost_speed.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/gear_packs.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/scenes/flag_values.h"
#include "game/ui/chance_meter.h"
#include "game/ui/completed_screen.h"
#include "game/ui/duel_button.h"
#include "game/ui/property_btn_add.h"
#include "tests/economy/offline_fixture.h"
#include "tests/support/log_capture.h"

namespace Zarvo::Testing {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr std::int64_t kCoinsMax = std::numeric_limits<std::int64_t>::max();
constexpr const char* kNow = "2026-12-25T10:00:00+01:00";

// The real game over a small saved board, and what the rows read back of it.
struct HostileGame : OfflineGame {
  // Boots over a board of three gears with the tutorial done, and plays.
  void PlayTheBoard() { Play(Save(Fifty(), kNow), kNow); }
  Data::Local::GameData& Saved() { return Data::PlayerData::Instance()->m_Data; }
  Managers::GameManager& Manager() { return *Managers::GameManager::Instance(); }
  template <class T>
  T& Find() {
    T* found = tw.World().FindFirstOfType<T>();
    EXPECT_NE(found, nullptr);
    return *found;
  }
  // The "level" of the analytics events of that name.
  std::vector<int> EventLevels(const std::string& _name) {
    Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    std::vector<int> levels;
    for (const auto& line : LinesOfKind(ReadJsonLines(tw.DataDir() / "analytics.jsonl"), "event"))
      if (line.value("name", "") == _name) levels.push_back(line.value("level", 0));
    return levels;
  }
};

struct HostileValue {
  const char* m_Name;
  std::function<void(HostileGame&)> m_Run;  // sets the value, plays, checks
};

std::ostream& operator<<(std::ostream& _out, const HostileValue& _row) { return _out << _row.m_Name; }

// A boost's saved counters and the level number at the ends of the int range: the first-time popup
// stays seen, the counters stay at the limit, and analytics names the last level, not a negative one.
void BoostCountersAtTheIntLimit(HostileGame& _game) {
  _game.PlayTheBoard();
  if (::testing::Test::HasFatalFailure()) return;
  _game.Saved().m_CurrentLevelIndex = kIntMax;
  UI::BaseBoost& boost = _game.Find<UI::Boost_Speed>();
  Data::Local::BoostData::Data& record = *boost.GetPlayerData();
  record.m_ShownCounter = kIntMax;
  record.m_ActiveCounter = kIntMax;
  for (int i = 0; i < 2; ++i) {
    boost.Hide();
    boost.Show();
  }
  boost.BoostActive();
  EXPECT_EQ(record.m_ShownCounter, kIntMax);
  EXPECT_EQ(record.m_ActiveCounter, kIntMax);
  const UI::BoostPopUp* popup = boost.m_BoostPopUp.Get();
  EXPECT_TRUE(popup == nullptr || !popup->m_isActive) << "the first-time popup opened again";
  EXPECT_EQ(_game.EventLevels(boost.m_Id + "_active"), std::vector<int>{kIntMax});

  auto& merge = _game.Find<UI::Boost_Merge>();
  const Game::Map* map = Game::MapController::Find()->GetActiveMap();
  merge.m_CurrentMergedGear = Game::GearPacks::TemplateAt(map->m_GearPackList.get(), 1);
  merge.m_CurrentGiftGear = Game::GearPacks::TemplateAt(map->m_GearPackList.get(), 0);
  merge.OnClickActionPopUp_No();
  EXPECT_EQ(_game.EventLevels("last_gear"), std::vector<int>{kIntMax});
}

// A level won at the last level index with both balances at the 64-bit limit: the meter's tap
// names the last level, the bar counts up to the limit, and the bank stays at it.
void LevelWonAtTheLimits(HostileGame& _game) {
  _game.PlayTheBoard();
  if (::testing::Test::HasFatalFailure()) return;
  _game.Saved().m_CurrentLevelIndex = kIntMax;
  _game.Saved().m_Currencies.m_Coin.m_Value = kCoinsMax - 1;
  _game.Saved().m_InGameCurrencies.m_Coin.m_Value = kCoinsMax;
  _game.Manager().FinishLevel();
  _game.Manager().CompleteLevel();
  auto& screen = *UI::CompletedScreen::Instance();
  ASSERT_TRUE(_game.tw.StepUntil([&] { return screen.m_State == UI::CompletedScreen::State::Shown; }, 300));
  _game.tw.StepSeconds(0.25);
  auto* meter = dynamic_cast<UI::ChanceMeter*>(screen.m_ChanceMeter.Get());
  ASSERT_NE(meter, nullptr);
  meter->OnBtnClickRewardCollect();
  ASSERT_TRUE(_game.tw.StepUntil(
      [&] { return _game.Manager().m_State == Managers::GameManager::State::WaitingPlayerAct; }, 1200));
  EXPECT_EQ(_game.EventLevels("btn_rewardcollect_tapped"), std::vector<int>{kIntMax});
  EXPECT_EQ(_game.Saved().m_Currencies.m_Coin.m_Value, kCoinsMax);
  EXPECT_EQ(_game.Saved().m_CurrentLevelIndex, kIntMax);
}

// An "Add" ladder value at the lowest int (or not a number): no gear of the pack is named, so the
// button offers nothing to buy and shows no gear.
void AddValueAtTheLowestInt(HostileGame& _game) {
  _game.PlayTheBoard();
  if (::testing::Test::HasFatalFailure()) return;
  auto& add = _game.Find<UI::PropertyBtn_Add>();
  IncrementalIdle::IncrementalProperty* property = IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add");
  ASSERT_NE(property, nullptr);
  ASSERT_NE(property->GetNextValue(), nullptr);
  auto& next = property->m_Values[static_cast<std::size_t>(property->m_CurrentValueIndex + 1)];
  for (const float value : {static_cast<float>(kIntMin), std::numeric_limits<float>::quiet_NaN(), 3.0e9F}) {
    SCOPED_TRACE(value);
    next.m_Value = value;
    EXPECT_FALSE(add.CanDeliverGear());
    add.CheckNextCircle();
    add.UpdateState();
  }
}

// The clock set back for a run, then put right: the back-dated run keeps the later stored time, so
// the absence after it pays for its own 30 minutes, not again up to the 3-hour cap.
void ClockSetBackThenForward(HostileGame& /*_game*/) {
  struct Run {
    const char* m_Now;
    float m_Income;  // 50 a revolution over 10: 5 coins a minute away
    const char* m_Stored;
  };
  const Run runs[] = {
      {"2026-12-25T10:00:00+01:00", 900.0F, "2026-12-25T10:00:00+01:00"},
      {"2026-12-22T10:00:00+01:00", 0.0F, "2026-12-25T10:00:00+01:00"},
      {"2026-12-25T10:30:00+01:00", 150.0F, "2026-12-25T10:30:00+01:00"},
  };
  Engine::Records::Report report;
  std::string saved =
      Data::SaveFile::Serialise(OfflineGame::Save(OfflineGame::Fifty(), "2026-12-25T07:00:00+01:00"), report);
  for (const Run& run : runs) {
    SCOPED_TRACE(run.m_Now);
    OfflineGame game;
    std::ofstream(game.tw.DataDir() / "data.json") << saved;
    game.Hold(run.m_Now);
    game.Boot();
    game.Tap();
    ASSERT_TRUE(game.UntilDealtWith());
    EXPECT_FLOAT_EQ(game.Offline().m_Income, run.m_Income);
    game.Offline().OnClickButtonNo();
    game.tw.Quit();
    EXPECT_EQ(game.SavedTime(), run.m_Stored);
    std::ifstream in(game.tw.DataDir() / "data.json");
    saved.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
}

// A start time whose clock would run past the four-digit years the save writes is refused; the
// last accepted moment, stored, reads back.
void NowAtTheEndOfTheCalendar(HostileGame& /*_game*/) {
  for (const char* refused : {"9999-12-31T23:59:59+01:00", "9999-01-01T00:30:00+01:00", "9998-12-31T23:00:00-05:00"})
    EXPECT_NE(Game::FlagValues::CheckNow(refused), "") << refused;
  for (const char* accepted : {"2026-12-25T10:00:00+01:00", "9998-12-31T23:59:59+00:00"}) {
    EXPECT_EQ(Game::FlagValues::CheckNow(accepted), "") << accepted;
    std::string error;
    const auto now = Engine::WallTime::Parse(accepted, error);
    ASSERT_TRUE(now) << error;
    EXPECT_TRUE(Engine::WallTime::Parse(now->ToIso8601(), error)) << error;
  }
  EXPECT_NE(Game::FlagValues::CheckNow("tomorrow"), "");
}

// A saved opponent level no draw against the board could give is drawn again, with one warning,
// instead of fielding an army that wins every match.
void OpponentLevelBeyondTheBoard(HostileGame& _game) {
  Data::Local::GameData save = OfflineGame::Save(OfflineGame::Fifty(), kNow);
  save.m_CurrentAILevel = kIntMax;
  _game.WriteSave(save);
  _game.Hold(kNow);
  _game.Boot();
  _game.Tap();
  ASSERT_TRUE(_game.UntilDealtWith());
  Managers::LevelManager::Instance()->StartDuel();
  const int level = _game.Saved().m_CurrentAILevel;
  EXPECT_GE(level, 0);
  EXPECT_LE(level, 11 * 4) << "the board's 5 + 3 + 3 at most 400 %";
  EXPECT_EQ(_game.tw.Log().Count("m_CurrentAILevel 2147483647"), 1) << _game.tw.Log().Dump();
}

// A save whose board belongs to a map the content lacks keeps that board and says why the level's
// map starts empty.
void BoardOfAMapTheContentLacks(HostileGame& _game) {
  Data::Local::GameData save = OfflineGame::Save(OfflineGame::Fifty(), kNow);
  save.m_MapLocalData.m_Data[0].m_Id = "Map_404";
  _game.Play(save, kNow);
  if (::testing::Test::HasFatalFailure()) return;
  EXPECT_EQ(_game.tw.Log().Count("Map_404"), 1) << _game.tw.Log().Dump();
  const auto& maps = _game.Saved().m_MapLocalData.m_Data;
  EXPECT_TRUE(std::any_of(maps.begin(), maps.end(), [](const auto& _map) { return _map.m_Id == "Map_404"; }));
}

// A remote answer written into the data folder, where the publisher's stand-in reads it at boot.
void Answer(HostileGame& _game, const std::string& _sections) {
  std::ofstream(_game.tw.DataDir() / "remote-config.json") << _sections;
}

// Remote Income levels below 0 or far past any ladder (-200 % drained a balance of 18,640 coins,
// 1e30 % paid past the 64-bit limit): the authored ladder is used, with one warning, and the board
// pays as it should. Prices below 0 are refused the same way, and no coin change leaves a balance
// below 0 or past the limit.
void LadderValuesOutsideTheirRange(HostileGame& /*_game*/) {
  for (const char* value : {"-200", "-1e30", "1e30"}) {
    SCOPED_TRACE(value);
    HostileGame game;
    Answer(game, std::string(R"({"Incremental": {"m_List": [{"m_Id": "Income", "m_Values": [{"m_Cost": 0, "m_Value": )") +
                     value + R"(}, {"m_Cost": 25, "m_Value": 10}]}]}})");
    game.PlayTheBoard();
    if (::testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(game.tw.Log().Count("Incremental.m_List[0]"), 1) << game.tw.Log().Dump();
    const IncrementalIdle::IncrementalProperty* income = IncrementalIdle::IncrementalManager::Instance()->GetProperty("Income");
    ASSERT_NE(income, nullptr);
    EXPECT_EQ(income->GetCurrentValue()->m_Value, 0.0F) << "the authored first level";
    const std::int64_t before = game.Coins();
    game.tw.StepSeconds(20.0);
    EXPECT_GT(game.Coins(), before);
    EXPECT_LT(game.Coins(), before + 100000) << "a level-5 gear's pay";
  }
  for (const char* cost : {"-5", "-9223372036854775808"}) {
    SCOPED_TRACE(cost);
    LogCapture log;
    Data::Remote::IncrementalData offered;
    offered.m_List.push_back({.m_Id = "Add", .m_Values = {{0, 1.0F}, {25, 1.0F}}});
    const auto loaded = Data::Remote::RemoteSection::Load(
        "Incremental", std::string(R"({"m_List": [{"m_Id": "Add", "m_Values": [{"m_Cost": 0, "m_Value": 1}, {"m_Cost": )") + cost + R"(, "m_Value": 1}]}]})",
        offered);
    ASSERT_EQ(loaded.m_List.size(), 1U);
    EXPECT_EQ(loaded.m_List[0].m_Values[1].m_Cost, 25) << "a purchase never pays the player";
    EXPECT_EQ(log.Count("Incremental.m_List[0]"), 1) << log.Dump();
  }
  Data::PlayerData coins;
  for (const std::int64_t amount : {std::numeric_limits<std::int64_t>::min(), std::int64_t{-18641}}) {
    coins.m_Data.m_Currencies.m_Coin.m_Value = 18640;
    coins.IncreaseCoin(amount, "Gear");
    EXPECT_EQ(coins.m_Data.m_Currencies.m_Coin.m_Value, 0);
  }
  coins.IncreaseCoin(kCoinsMax, "Gear");
  coins.IncreaseCoin(kCoinsMax, "Gear");
  EXPECT_EQ(coins.m_Data.m_Currencies.m_Coin.m_Value, kCoinsMax);
}

// Remote values that would trap the player, in one answer with no videos at all: a collect button
// a billion seconds late (the completed screen could not be left), an unlock level above the pack's
// top gear (no level could end) and a speed boost of a billion seconds (DUEL hidden as long). Each
// falls back with one warning, and the level is won and left.
void ValuesThatWouldTrapThePlayer(HostileGame& _game) {
  Answer(_game, R"({"Parameters": {"m_BtnCollectShowDelay": 1e9, "m_DuelBtnMinUnlockIndex": 21},
                    "Boost": {"m_Data": [{"m_BoostId": "Boost_Speed", "m_ButtonCoolDown": 30, "m_ActiveTimers": [1e9]}]}})");
  _game.Play(OfflineGame::Save(OfflineGame::Fifty(), kNow), kNow, "never");
  if (::testing::Test::HasFatalFailure()) return;
  for (const char* key : {"m_BtnCollectShowDelay", "m_DuelBtnMinUnlockIndex", "Boost.m_Data[0]"})
    EXPECT_EQ(_game.tw.Log().Count(key), 1) << key << "\n" << _game.tw.Log().Dump();
  const UI::BaseBoost& speed = _game.Find<UI::Boost_Speed>();
  EXPECT_EQ(speed.m_IndicatorProperty.m_ActiveTimers, (std::vector<float>{30.0F, 45.0F, 60.0F})) << "the authored times";
  _game.tw.StepFrames(2);
  const UI::DuelButton& duel = _game.Find<UI::DuelButton>();
  EXPECT_EQ(duel.m_LevelText->GetText(), "LEVEL 5");
  EXPECT_TRUE(duel.m_Button->IsInteractable()) << "the board's level-5 gear opens it";
  _game.Manager().FinishLevel();
  _game.Manager().CompleteLevel();
  ASSERT_TRUE(_game.tw.StepUntil([&] { return _game.Press("RewardCollectBtn"); }, 600)) << "collect within seconds";
  EXPECT_TRUE(_game.InState(Managers::GameManager::State::WaitingPlayerAct, 1200));
}

const HostileValue kRows[] = {
    {"LadderValuesOutsideTheirRange", LadderValuesOutsideTheirRange},
    {"ValuesThatWouldTrapThePlayer", ValuesThatWouldTrapThePlayer},
    {"BoostCountersAtTheIntLimit", BoostCountersAtTheIntLimit},
    {"LevelWonAtTheLimits", LevelWonAtTheLimits},
    {"AddValueAtTheLowestInt", AddValueAtTheLowestInt},
    {"ClockSetBackThenForward", ClockSetBackThenForward},
    {"NowAtTheEndOfTheCalendar", NowAtTheEndOfTheCalendar},
    {"OpponentLevelBeyondTheBoard", OpponentLevelBeyondTheBoard},
    {"BoardOfAMapTheContentLacks", BoardOfAMapTheContentLacks},
};

class HostileValues : public ::testing::TestWithParam<HostileValue> {};

TEST_P(HostileValues, StayInRange) {
  HostileGame game;
  GetParam().m_Run(game);
}

INSTANTIATE_TEST_SUITE_P(Table, HostileValues, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<HostileValue>& _info) {
                           return std::string(_info.param.m_Name);
                         });

}  // namespace

}  // namespace Zarvo::Testing
