#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <memory>
#include <numeric>
#include <sstream>

#include "engine/core/json.h"
#include "engine/ui/button.h"
#include "game/data/incremental_manager.h"
#include "game/data/local_publisher.h"
#include "game/data/player_data.h"
#include "game/economy/boost_pop_up.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/scenes/game_launcher.h"
#include "game/ui/property_btn.h"
#include "tests/data/analytics_lines.h"
#include "tests/gearboard/gesture_driver.h"
#include "tests/support/test_world.h"

using State = Zarvo::Managers::GameManager::State;
using Zarvo::Testing::TestWorld;

namespace {

TestWorld::Options Bare() { return TestWorld::Options::WithoutScene(); }

// A failed ASSERT leaves just this helper, not the test that called it, so the caller runs on with
// the failure recorded.
void SetUpGame(TestWorld& _tw, const std::filesystem::path& _input) {
  Zarvo::Game::LaunchOptions options;
  options.m_Input = _input;
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(_tw.World(), options, error)) << error;
}

std::string ReadFile(const std::filesystem::path& _path) {
  std::ifstream in(_path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What the save file says of the upgrade steps and the gears on Map_1's slots.
struct SavedGame {
  bool m_TutorialDone = false;
  // Still -1 after ReadSave when the text did not parse; the two maps are then empty and
  // m_Steps.at() throws, which fails the test.
  std::int64_t m_Coins = -1;
  // Upgrade id to zero-based step, so 3 here is "Level 4" on the card.
  std::map<std::string, int> m_Steps;
  std::map<std::string, std::string> m_Gears;
};
SavedGame ReadSave(const std::string& _text) {
  SavedGame save;
  Engine::Json json;
  std::string error;
  if (!Engine::ParseJson(_text, json, error)) return save;
  save.m_TutorialDone = json["m_isTutorialCompleted"].get<bool>();
  save.m_Coins = json["m_Currencies"]["m_Coin"]["m_Value"].get<std::int64_t>();
  for (const auto& entry : json["m_IncrementalData"]["m_Data"])
    save.m_Steps[entry["m_Id"].get<std::string>()] = entry["m_LevelIndex"].get<int>();
  for (const auto& map : json["m_MapLocalData"]["m_Data"])
    if (map["m_Id"] == "Map_1")
      for (const auto& slot : map["m_SlotData"])
        if (!slot["m_PlacementItemId"].get<std::string>().empty())
          save.m_Gears[slot["m_Id"].get<std::string>()] = slot["m_PlacementItemId"].get<std::string>();
  return save;
}

// A line without a name or level falls back to "" and 0, and level 0 does not match, so just the
// events of level 1 are counted.
int Count(const std::vector<Engine::Json>& _lines, const std::string& _kind, const std::string& _name) {
  int n = 0;
  for (const auto& line : Zarvo::Testing::LinesOfKind(_lines, _kind))
    if (line.value("name", "") == _name && line.value("level", 0) == 1) ++n;
  return n;
}

// Presses the buttons and drags the gears of a new game as a player would, at given seconds of
// play (touches, with the lift above the finger, as on a phone).
struct Player {
  TestWorld& m_World;
  Zarvo::Testing::GestureDriver m_Finger{m_World};

  // A player who says no to every offer that comes up on the way.
  void At(double _seconds) {
    m_World.StepSeconds(_seconds - m_World.World().GetTime().GameTime());
    for (Zarvo::UI::BoostPopUp* popup : m_World.World().FindAllOfType<Zarvo::UI::BoostPopUp>())
      if (popup->m_isActive) popup->OnClickButtonNo();
  }
  void Press(const char* _button) { EXPECT_TRUE(Engine::UI::Button::PressByName(m_World.World(), _button)) << _button; }
  Zarvo::Game::Map& Map() { return *Zarvo::Game::MapController::Find()->GetActiveMap(); }
  Zarvo::Game::BaseGridSlot& Inventory(int _index) {
    return *Map().m_Grid->m_MergeSlots[static_cast<std::size_t>(_index)].Get();
  }
  Zarvo::Game::BaseGridSlot& Head() {
    for (const auto& slot : Map().m_Grid->m_Slots)
      if (slot->m_isHeadSlot) return *slot.Get();
    return *Map().m_Grid->m_Slots.front().Get();
  }
  // The first empty open slot along the chain from the motor.
  Zarvo::Game::BaseGridSlot& FirstFree() {
    for (const auto& slot : Map().m_Grid->m_SortedSlots)
      if (slot->IsCanBePlaced()) return *slot.Get();
    return Head();
  }
  // The gear of one slot carried onto another's.
  void Drag(Zarvo::Game::BaseGridSlot& _from, Zarvo::Game::BaseGridSlot& _onto) {
    ASSERT_TRUE(_from.m_PlacedGear) << _from.m_Id << " is empty";
    m_Finger.Drag(*_from.m_PlacedGear.Get(), {_onto.m_PlacementContainer->GetTransform().GetPosition()});
    m_World.StepSeconds(0.5);
  }
};

// A new player's first five minutes with no video at all: the start gear pays, the coins a new
// game starts with and its first turns buy a gear, which merges onto it; two more make a level-3
// gear on the head slot, whose income buys the income and speed upgrades.
TEST(FirstMinutes, ANewPlayersPlayIsSavedAndRestoredAtTheNextLaunch) {
  std::string saved;
  {
    TestWorld tw(Bare());
    SetUpGame(tw, {});
    Player player{tw};
    player.At(3);
    player.Press("PlayBtn");
    player.At(22);
    player.Press("AddBtn");  // the GEAR ladder's first price
    player.Drag(player.Inventory(0), player.Head());
    EXPECT_EQ(player.Head().m_PlacedGear->m_Level, 2) << "merged onto the start gear";
    player.At(60);
    player.Press("AddBtn");
    Zarvo::Game::BaseGridSlot& next = player.FirstFree();
    player.Drag(player.Inventory(0), next);  // by the head gear: the tutorial's last step
    EXPECT_TRUE(Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted);
    player.At(95);
    player.Press("AddBtn");
    player.Drag(player.Inventory(0), next);
    player.Drag(next, player.Head());
    player.At(200);
    player.Press("IncomeBtn");
    player.At(300);
    player.Press("SpeedBtn");
    player.At(310);
    // The shipped ladders' prices, read while the game runs: the quit takes the managers down.
    std::map<std::string, std::vector<std::int64_t>> prices;
    for (const char* id : {"Add", "Income", "Speed"}) {
      const auto* property = Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty(id);
      ASSERT_NE(property, nullptr) << id;
      for (const auto& step : property->m_Values) prices[id].push_back(-step.m_Cost);
    }
    const auto price = [&prices](const char* _id, int _step) { return prices.at(_id).at(static_cast<std::size_t>(_step)); };
    tw.Quit();  // as the app quits: the quit save
    saved = ReadFile(tw.DataDir() / "data.json");

    const SavedGame save = ReadSave(saved);
    EXPECT_TRUE(save.m_TutorialDone) << "the play followed the tutorial to its end";
    EXPECT_TRUE(tw.Log().Contains("[Tutorial] Tutorial completed"));
    EXPECT_EQ(save.m_Steps.at("Add"), 3) << "three gears bought with coins";
    EXPECT_EQ(save.m_Steps.at("Income"), 1);
    EXPECT_EQ(save.m_Steps.at("Speed"), 1);
    EXPECT_EQ(save.m_Steps.at("OfflineEarning"), 0);
    EXPECT_EQ(save.m_Gears, (std::map<std::string, std::string>{{"Slot_1", "Gear_3"}}))
        << "every gear merged into the head slot's";

    Zarvo::Data::LocalPublisher::Find()->GetAnalyticsFile().Flush();
    const auto lines = Zarvo::Testing::ReadJsonLines(tw.DataDir() / "analytics.jsonl");
    EXPECT_EQ(Zarvo::Testing::LinesOfKind(lines, "level_started").size(), 1U);
    for (const char* video : {"rw_upgrade_Add_tap", "rw_upgrade_Income_tap", "rw_upgrade_Speed_tap"})
      EXPECT_EQ(Count(lines, "event", video), 0) << "no video was needed: " << video;
    EXPECT_EQ(Count(lines, "event", "upgrade_Add"), 3);
    for (const char* upgrade : {"upgrade_Income", "upgrade_Speed"}) EXPECT_EQ(Count(lines, "event", upgrade), 1) << upgrade;
    // Every coin came from a turning gear or went to an upgrade, and they add up to the balance.
    std::map<std::string, std::vector<std::int64_t>> bySource;
    std::int64_t sum = 0;
    for (const auto& line : Zarvo::Testing::LinesOfKind(lines, "transaction"))
      if (line.value("name", "") == "coin") {
        bySource[line.value("source", "")].push_back(line.value("amount", std::int64_t{0}));
        sum += line.value("amount", std::int64_t{0});
      }
    EXPECT_EQ(bySource["incremental_Income_payout"], std::vector<std::int64_t>{price("Income", 1)});
    EXPECT_EQ(bySource["incremental_Speed_payout"], std::vector<std::int64_t>{price("Speed", 1)});
    EXPECT_EQ(bySource["incremental_Add_payout"], (std::vector<std::int64_t>{price("Add", 1), price("Add", 2), price("Add", 3)}));
    EXPECT_EQ(bySource.size(), 4U) << "and \"Gear\"";
    EXPECT_FALSE(bySource["Gear"].empty());
    EXPECT_EQ(sum + Zarvo::Data::PlayerData::Instance()->m_NewGameCoins, save.m_Coins) << "and the new game's coins";
  }

  // The next launch.
  TestWorld tw(Bare());
  std::ofstream(tw.DataDir() / "data.json") << saved;
  SetUpGame(tw, {});
  ASSERT_TRUE(tw.StepUntil([] {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game != nullptr && game->m_State == State::WaitingPlayerAct;
  }));
  EXPECT_TRUE(tw.Log().Contains("Player Data Loaded"));
  const SavedGame save = ReadSave(saved);
  EXPECT_EQ(Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value, save.m_Coins);
  auto* upgrades = Zarvo::IncrementalIdle::IncrementalManager::Instance();
  for (const char* id : {"Add", "Income", "Speed"})
    EXPECT_EQ(upgrades->GetProperty(id)->m_CurrentValueIndex, save.m_Steps.at(id)) << id;
  ASSERT_TRUE(Engine::UI::Button::PressByName(tw.World(), "PlayBtn"));
  tw.StepFrames(3);
  const Zarvo::Game::Grid& grid = *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get();
  std::map<std::string, std::string> gears;
  for (const auto& ref : grid.m_Gears)
    if (ref && ref->m_PlacedSlot) gears[ref->m_PlacedSlot->GetObject().GetName()] = ref->m_Id;
  EXPECT_EQ(gears, save.m_Gears) << "the board comes back as it was";
  std::map<std::string, std::string> levels;
  for (const auto* button : tw.World().FindAllOfType<Zarvo::UI::PropertyBtn>())
    levels[button->GetObject().GetName()] = button->m_LevelTexts.at(0)->GetText();
  EXPECT_EQ(levels,
            (std::map<std::string, std::string>{
                {"AddBtn", "Level 4"}, {"IncomeBtn", "Level 2"}, {"SpeedBtn", "Level 2"}, {"OfflineBtn", "Level 1"}}));
}

// From a fresh data folder where no ad ever loads: half a minute after the tap to play the board
// has a powered, paying gear and the GEAR card is bought with coins.
TEST(FirstMinutes, WithoutAnyVideoTheStartPaysAndBuysAGear) {
  TestWorld tw(Bare());
  Zarvo::Game::LaunchOptions options;
  options.m_Ads = "never";
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(tw.World(), options, error)) << error;
  Player player{tw};
  ASSERT_TRUE(tw.StepUntil([] {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game != nullptr && game->m_State == State::WaitingPlayerAct;
  }));
  player.Press("PlayBtn");
  tw.StepSeconds(30.0);
  const auto& slots = player.Map().m_Grid->m_Slots;
  const bool powered = std::any_of(slots.begin(), slots.end(), [](const auto& _slot) {
    return _slot->m_PlacedGear && _slot->m_PowerState == Zarvo::Game::GridSlot::PowerState::Active;
  });
  EXPECT_TRUE(powered);
  // A reference to the live balance, so the checks after the purchase see it change; "before" is
  // the copy to compare with.
  auto& coins = Zarvo::Data::PlayerData::Instance()->m_Data.m_Currencies.m_Coin.m_Value;
  EXPECT_GT(coins, 0);
  auto* upgrades = Zarvo::IncrementalIdle::IncrementalManager::Instance();
  // Read before the press, because the purchase moves the property on and GetNextValue would then
  // give the following step.
  const std::int64_t price = upgrades->GetProperty("Add")->GetNextValue()->m_Cost;
  ASSERT_GE(coins, price) << "the GEAR card is affordable";
  const std::int64_t before = coins;
  player.Press("AddBtn");
  // Just one frame: the board's gear goes on earning, and a payout in between would upset the
  // exact balance below.
  tw.StepFrame();
  EXPECT_EQ(upgrades->GetProperty("Add")->m_CurrentValueIndex, 1);
  EXPECT_EQ(coins, before - price);
  EXPECT_TRUE(player.Inventory(0).m_PlacedGear) << "the bought gear waits in the inventory";
  EXPECT_FALSE(tw.Log().Contains("No video")) << tw.Log().Dump();
}

}  // namespace
