/*
 * Checks which saved games count as having progress, and that loading one of those marks the
 * tutorial as completed. Both tests walk the same table, kCases: the first asks HasProgress()
 * directly, the second writes the changed data to disk and loads it back. Gears that a new game
 * hands out are listed in kGiven and must not count, so both tests pass that list on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/data/game_progress.h"
#include "game/data/player_data.h"
#include "tests/support/test_world.h"

using Zarvo::Data::PlayerData;
using Zarvo::Data::Local::GameData;
using Zarvo::Testing::TestWorld;

namespace {

// m_Change turns a fresh GameData into the situation that m_What describes, and m_Progress is the
// answer expected from both tests.
struct Case {
  const char* m_What;
  std::function<void(GameData&)> m_Change;
  bool m_Progress;
};

// What a new game's map is given, as its layout says.
const Zarvo::Data::GivenGear kGiven[] = {{"Map_1", "Slot_1", "Gear_1"}};

// Adds a map record holding one gear. Map, slot and gear id must all match an entry of kGiven for
// the gear to count as given.
void PutGear(GameData& _data, const char* _map, const char* _slot, const char* _gear) {
  auto& map = _data.m_MapLocalData.m_Data.emplace_back();
  map.m_Id = _map;
  map.m_SlotData.push_back({.m_Id = _slot, .m_State = 3, .m_PlacementItemId = _gear});
}

const Case kCases[] = {
    {"a new game", [](GameData&) {}, false},
    {"a level passed", [](GameData& _d) { _d.m_CurrentLevelIndex = 1; }, true},
    {"coins alone: a new game is given some", [](GameData& _d) { _d.m_Currencies.m_Coin.m_Value = 20; }, false},
    {"a debt is no progress", [](GameData& _d) { _d.m_Currencies.m_Coin.m_Value = -5; }, false},
    {"an upgrade step", [](GameData& _d) { _d.m_IncrementalData.m_Data.push_back({.m_Id = "Add", .m_LevelIndex = 2}); },
     true},
    {"upgrades on their first step",
     [](GameData& _d) { _d.m_IncrementalData.m_Data.push_back({.m_Id = "Add", .m_LevelIndex = 0}); }, false},
    {"a gear on a board slot",
     [](GameData& _d) {
       // This record gets no map id, so although slot and gear are those of kGiven, it is not the
       // given gear and counts as progress.
       auto& map = _d.m_MapLocalData.m_Data.emplace_back();
       map.m_SlotData.push_back({.m_Id = "Slot_1", .m_State = 3, .m_PlacementItemId = "Gear_1"});
     },
     true},
    {"the start gear the game gave, on its slot", [](GameData& _d) { PutGear(_d, "Map_1", "Slot_1", "Gear_1"); }, false},
    {"the start gear moved to another slot", [](GameData& _d) { PutGear(_d, "Map_1", "Slot_2", "Gear_1"); }, true},
    {"a merged gear on the start slot", [](GameData& _d) { PutGear(_d, "Map_1", "Slot_1", "Gear_2"); }, true},
    {"the start gear on another map's slot", [](GameData& _d) { PutGear(_d, "Map_2", "Slot_1", "Gear_1"); }, true},
    {"slot records without gears",
     [](GameData& _d) {
       auto& map = _d.m_MapLocalData.m_Data.emplace_back();
       map.m_SlotData.push_back({.m_Id = "Slot_1", .m_State = 3, .m_PlacementItemId = ""});
     },
     false},
    {"a shape on a shape-board slot",
     [](GameData& _d) { _d.m_SlotData.m_Data.push_back({.m_Id = "Slot_A", .m_State = 3, .m_PlacementItemId = "S"}); },
     true},
    {"only settings changed", [](GameData& _d) { _d.m_Settings.m_IsSoundOn = false; }, false},
};

// A new GameData for each case keeps one change from leaking into the next.
TEST(GameProgress, ASaveHasProgressWhenAPlayerEarnedSomething) {
  for (const Case& c : kCases) {
    GameData data;
    c.m_Change(data);
    EXPECT_EQ(Zarvo::Data::HasProgress(data, kGiven), c.m_Progress) << c.m_What;
  }
}

TEST(GameProgress, ALoadedSaveWithProgressCountsAsPastTheTutorial) {
  for (const Case& c : kCases) {
    // A new world per case also means a new log; a line left by an earlier case would otherwise
    // satisfy the check below.
    TestWorld tw;
    PlayerData saved;
    c.m_Change(saved.m_Data);
    saved.SaveData();
    PlayerData loaded;
    // Has to be set before LoadData(), which needs the list to tell the start gear from an earned
    // one.
    loaded.m_NewGameGears.assign(std::begin(kGiven), std::end(kGiven));
    loaded.LoadData();
    EXPECT_EQ(loaded.m_Data.m_isTutorialCompleted, c.m_Progress) << c.m_What;
    // The log line must appear exactly when the flag was raised, so a save without progress loads
    // without it.
    EXPECT_EQ(tw.Log().Contains("the tutorial counts as done"), c.m_Progress) << c.m_What;
  }
}

}  // namespace
