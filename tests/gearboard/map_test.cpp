/*
 * Tests how maps turn saved records into a playable board and write the board back into the save.
 * Several tests build the content board, let the controller and then the map create their records,
 * edit those records as a differing save would hold them, and raise PlayStart, which activates a
 * map and restores its slots, rows and groups. Map and slot records are matched by id, so the
 * tests reorder, drop, add and corrupt entries to see what is kept. The greedy choice of gears for
 * a total level and the income per second are checked as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/group_un_locker.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::GearPacks;
using Zarvo::Game::GearTemplate;
using Zarvo::Game::Map;
using Zarvo::Testing::BoardFixture;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

// A pack whose templates have the given levels, in that order.
std::shared_ptr<Zarvo::Data::GearPackList> PackOfLevels(const std::vector<int>& _levels) {
  std::vector<std::pair<std::string, Zarvo::Game::GearDefinition::Data>> gears;
  for (int level : _levels) {
    Zarvo::Game::GearDefinition::Data data;
    // Level 3 becomes the entry "Cog_3" with the id "Gear_3". The id is what a slot record saves,
    // not the entry's name.
    data.m_Id = "Gear_" + std::to_string(level);
    data.m_Level = level;
    gears.emplace_back("Cog_" + std::to_string(level), data);
  }
  return GearPacks::Make("Levels", gears);
}

std::vector<int> Levels(const std::vector<GearTemplate*>& _gears) {
  std::vector<int> levels;
  for (const GearTemplate* gear : _gears) levels.push_back(gear->GetLevel());
  return levels;
}

struct MapTest : BoardFixture {
  void PlayStart() { Managers::EventManager::TriggerEvent(Events::PlayStart, nullptr); }
  Map* MapNamed(const std::string& _id) {
    for (const auto& map : controller->m_Maps)
      if (map->m_Id == _id) return map.Get();
    return nullptr;
  }
  // The pointer leads into a vector of the save, so adding or removing map records can invalidate
  // it. The tests that edit a record before PlayStart look it up again afterwards. An unknown id
  // gives null.
  Map::MapRecord* Record(const std::string& _id) {
    for (auto& record : Save().m_Data.m_MapLocalData.m_Data)
      if (record.m_Id == _id) return &record;
    return nullptr;
  }
};

TEST_F(MapTest, GreedyPickOfTemplatesForATotalLevel) {
  Map& map = level->CreateChild("Map").AddComponent<Map>();
  map.m_GearPackList = PackOfLevels({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  // For 12 the pick takes 1, 2, 3 and 4, a sum of 10. Level 5 does not fit the remaining 2, so it
  // starts again at the front and adds 1 and 1. For 100 it stops after the ten gears of the pack,
  // a sum of 55, without a second pass.
  const std::vector<std::pair<int, std::vector<int>>> cases{
      {12, {1, 2, 3, 4, 1, 1}}, {15, {1, 2, 3, 4, 5}}, {0, {}}, {100, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
  for (const auto& [total, expected] : cases) EXPECT_EQ(Levels(map.GetGearListForTotalLevel(total)), expected) << total;
}

TEST_F(MapTest, GreedyPickEndsWhenNoTemplateFitsTheRemainder) {
  Map& map = level->CreateChild("Map").AddComponent<Map>();
  map.m_GearPackList = PackOfLevels({3, 4, 5});
  EXPECT_EQ(Levels(map.GetGearListForTotalLevel(2)), std::vector<int>{});
  // 3 and 4 leave a remainder of 1, smaller than any template, so the pick ends short at 7 instead
  // of searching on. For 2 not even the first template fits.
  EXPECT_EQ(Levels(map.GetGearListForTotalLevel(8)), (std::vector<int>{3, 4}));
  map.m_GearPackList.reset();
  EXPECT_TRUE(map.GetGearListForTotalLevel(5).empty());
}

TEST_F(MapTest, FirstPlayMakesOneRecordPerMapAndTheActiveMapsBoardRecords) {
  BuildContentBoard();
  PlayStart();
  ASSERT_EQ(Save().m_Data.m_MapLocalData.m_Data.size(), 2U);
  EXPECT_EQ(controller->GetActiveMap(), MapNamed("Map_1"));
  const Map::MapRecord& first = *Record("Map_1");
  // The 40 grid slots come first and the 3 merge slots last, so index 40 is the first merge slot
  // in the tests below.
  ASSERT_EQ(first.m_SlotData.size(), 43U);
  // A new game starts with the map's start gear on the head slot, and nothing else.
  for (const auto& slot : first.m_SlotData)
    EXPECT_EQ(slot.m_PlacementItemId, slot.m_Id == "Slot_1" ? "Gear_1" : "") << slot.m_Id;
  ASSERT_NE(Slot(1, 1)->m_PlacedGear.Get(), nullptr);
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear->m_Level, 1);
  EXPECT_EQ(first.m_SlotData.back().m_Id, "Slot_M3");
  ASSERT_EQ(first.m_LineMultiplierData.size(), 10U);
  EXPECT_EQ(first.m_LineMultiplierData[0].m_State, 3);
  for (std::size_t i = 1; i < 10; ++i) EXPECT_EQ(first.m_LineMultiplierData[i].m_State, 1);
  std::vector<int> groups;
  for (const auto& group : first.m_GroupUnlockerData) groups.push_back(group.m_State);
  EXPECT_EQ(groups, (std::vector<int>{1, 2, 1, 2})) << "each group in its start state";
  // The groups hid their slots after the slots restored themselves unlocked.
  EXPECT_EQ(first.m_SlotData[7].m_State, 3);
  // With four slots to a row, index 7 is slot (4, 2) and index 8 is slot (1, 3). The records can
  // so be compared with the live slots: 3 is Unlocked and 0 is Hide.
  EXPECT_EQ(first.m_SlotData[8].m_State, 0);
  EXPECT_EQ(Slot(1, 3)->m_State, BaseGridSlot::State::Hide);
  EXPECT_EQ(Slot(4, 2)->m_State, BaseGridSlot::State::Unlocked);
  EXPECT_TRUE(Record("Map_2")->m_SlotData.empty()) << "a map never activated keeps an empty record";
}

TEST_F(MapTest, ASavedGearComesBackAndItsIdIsWrittenBack) {
  BuildContentBoard();
  // The controller's check has to come first, because it creates the map records. Only then does
  // Record find one, and only after the map's own check does that record hold slots to edit.
  controller->CheckNullDatas();
  Map::MapRecord& record = *Record("Map_1");
  MapNamed("Map_1")->CheckNullDatas();
  record.m_SlotData[1].m_PlacementItemId = "Gear_3";
  record.m_SlotData[40].m_PlacementItemId = "Gear_2";
  record.m_SlotData[41].m_PlacementItemId = "Gear_Unknown";
  PlayStart();
  const auto* gear = Slot(2, 1)->m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr);
  EXPECT_EQ(gear->m_Level, 3);
  EXPECT_EQ(Record("Map_1")->m_SlotData[1].m_PlacementItemId, "Gear_3");
  EXPECT_EQ(MergeSlot(0).m_PlacedGear->m_Id, "Gear_2");
  EXPECT_FALSE(MergeSlot(1).m_PlacedGear) << "an id the pack does not hold leaves the slot empty";
  EXPECT_EQ(Grid().m_Gears.size(), 3U) << "the two saved gears and the start gear";
  // The start gear has level 1 and the saved gears 3 and 2: 1 + 3 + 2 = 6. The gear on the merge
  // slot counts towards the total too.
  EXPECT_EQ(ActiveMap().GetTotalGearLevels(), 6);
}

// A content update that adds, removes or reorders slots keeps the gear of every slot that is
// still there; the records of slots that are gone are dropped and named.
TEST_F(MapTest, SlotRecordsAreMatchedByIdWhenTheLayoutChanged) {
  BuildContentBoard();
  controller->CheckNullDatas();
  MapNamed("Map_1")->CheckNullDatas();
  auto& slots = Record("Map_1")->m_SlotData;
  slots[0].m_PlacementItemId = "Gear_3";
  slots[40].m_PlacementItemId = "Gear_2";
  // Rotating by one moves the first slot's record to the end, where pop_back removes it. With
  // "Slot_Gone" added the count is 43 again, so a comparison of the counts alone would find no
  // difference.
  std::rotate(slots.begin(), slots.begin() + 1, slots.end());  // reordered
  slots.pop_back();                                            // a new slot (the first one) has no record
  slots.push_back({});
  slots.back().m_Id = "Slot_Gone";
  slots.back().m_State = 3;
  slots.back().m_PlacementItemId = "Gear_4";
  tw.Log().Clear();
  PlayStart();
  // The slot gets neither its lost Gear_3 nor the start gear that a new game would put here.
  EXPECT_FALSE(Slot(1, 1)->m_PlacedGear) << "its record was lost: a new, empty slot";
  EXPECT_EQ(Slot(1, 1)->m_State, BaseGridSlot::State::Unlocked);
  ASSERT_TRUE(MergeSlot(0).m_PlacedGear);
  EXPECT_EQ(MergeSlot(0).m_PlacedGear->m_Id, "Gear_2");
  const auto& rebuilt = Record("Map_1")->m_SlotData;
  ASSERT_EQ(rebuilt.size(), 43U);
  EXPECT_EQ(rebuilt.front().m_Id, Slot(1, 1)->m_Id) << "records follow the board's order again";
  EXPECT_EQ(rebuilt.back().m_Id, "Slot_M3");
  EXPECT_EQ(tw.Log().Count("Slot_Gone"), 1) << tw.Log().Dump();
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Warning, "Gear_4")) << tw.Log().Dump();
}

TEST_F(MapTest, AGearOfAReorderedSlotRecordComesBack) {
  BuildContentBoard();
  controller->CheckNullDatas();
  MapNamed("Map_1")->CheckNullDatas();
  auto& slots = Record("Map_1")->m_SlotData;
  slots[1].m_PlacementItemId = "Gear_3";
  // The record of slot (2, 1) moves from index 1 to index 41, so a match by position would miss
  // it. Every id still belongs to a slot, so there is nothing to warn about.
  std::reverse(slots.begin(), slots.end());
  PlayStart();
  ASSERT_TRUE(Slot(2, 1)->m_PlacedGear);
  EXPECT_EQ(Slot(2, 1)->m_PlacedGear->m_Level, 3);
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), 0) << tw.Log().Dump();
}

// A count of map records that matches with the wrong ids still gives each map a record of its own,
// so no board is left with every slot locked.
TEST_F(MapTest, MapRecordsAreMatchedById) {
  BuildContentBoard();
  auto& maps = Save().m_Data.m_MapLocalData.m_Data;
  maps.resize(2);
  maps[0].m_Id = "Map_Old";
  maps[1].m_Id = "Map_2";
  // A single entry marks the record of the second map. It would not stay at one entry if the
  // restore also rebuilt the records of maps that are not shown.
  maps[1].m_SlotData.push_back({});
  PlayStart();
  ASSERT_NE(Record("Map_1"), nullptr);
  EXPECT_EQ(Record("Map_1")->m_SlotData.size(), 43U);
  EXPECT_EQ(Slot(4, 2)->m_State, BaseGridSlot::State::Unlocked);
  EXPECT_EQ(Grid().GetEmptyGridSlotCount() > 0, true);
  EXPECT_NE(Record("Map_Old"), nullptr) << "a record of another map is kept";
  EXPECT_EQ(Record("Map_2")->m_SlotData.size(), 1U) << "a record of a map not shown is left alone";
}

// States outside their enumerations fall back to what the map authored, with a warning each.
struct SavedStates {
  int m_Slot, m_Row, m_Group;
  // One warning is expected for each number out of range. 7, 9 and 5 give three; 1, 4 and 3 give
  // two, since 1 is a valid slot state.
  int m_Warnings;
};
struct MapStateTest : MapTest, ::testing::WithParamInterface<SavedStates> {};

TEST_P(MapStateTest, OutOfRangeSavedStatesFallBackToTheAuthoredState) {
  const SavedStates c = GetParam();
  BuildContentBoard();
  controller->CheckNullDatas();
  MapNamed("Map_1")->CheckNullDatas();
  Map::MapRecord& record = *Record("Map_1");
  std::string slotId;
  // The slot is found by its coordinate and its record by the slot's id, so the test does not rely
  // on the order of the records.
  for (const auto& slot : MapNamed("Map_1")->m_Grid->m_Slots)
    if (slot->m_Coordinate == glm::vec2(4.0F, 2.0F)) slotId = slot->m_Id;
  for (auto& slot : record.m_SlotData)
    if (slot.m_Id == slotId) slot.m_State = c.m_Slot;
  record.m_LineMultiplierData[1].m_State = c.m_Row;
  record.m_GroupUnlockerData[0].m_State = c.m_Group;
  // Cleared after the preparation, so that only the warnings of the restore are counted.
  tw.Log().Clear();
  PlayStart();
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning), c.m_Warnings) << tw.Log().Dump();
  const bool slotValid = c.m_Slot >= 0 && c.m_Slot <= 3;
  // Slots and rows accept 0 to 3, groups 0 to 2. A fallback shows as 3 for this slot and as 1 for
  // the row and the group, the states they have in a new game.
  EXPECT_EQ(static_cast<int>(Slot(4, 2)->m_State), slotValid ? c.m_Slot : 3);
  const bool rowValid = c.m_Row >= 0 && c.m_Row <= 3;
  EXPECT_EQ(Record("Map_1")->m_LineMultiplierData[1].m_State, rowValid ? c.m_Row : 1);
  const bool groupValid = c.m_Group >= 0 && c.m_Group <= 2;
  EXPECT_EQ(Record("Map_1")->m_GroupUnlockerData[0].m_State, groupValid ? c.m_Group : 1);
}

// The first two cases put all three numbers above and below their ranges. The third holds the
// highest valid ones, and the last two go one step past the end: 4 for a slot or a row, 3 for a
// group.
INSTANTIATE_TEST_SUITE_P(Cases, MapStateTest,
                         ::testing::Values(SavedStates{7, 9, 5, 3}, SavedStates{-1, -2, -3, 3}, SavedStates{3, 3, 2, 0},
                                           SavedStates{4, 1, 1, 1}, SavedStates{1, 4, 3, 2}),
                         [](const auto& _info) { return "Case" + std::to_string(_info.index); });

TEST_F(MapTest, TheSavedIndexChoosesTheMapAndALaterPlayChangesNothing) {
  BuildContentBoard();
  std::vector<std::string> announced;
  Managers::EventManager::StartListening(
      Events::ActiveMap, Managers::EventListener::Of(nullptr, 1, [&](const Managers::EventPayload& _payload) {
        if (const Map* map = Managers::GetObject<Map>(_payload, std::string(Events::Keys::Map)))
          announced.push_back(map->m_Id);
      }));
  Save().m_Data.m_MapLocalData.m_ActiveMap = 1;
  PlayStart();
  // Raised again while a map is active. The list of announcements must still hold one entry, so
  // the second call activates nothing.
  PlayStart();
  EXPECT_EQ(announced, std::vector<std::string>{"Map_2"});
  EXPECT_TRUE(MapNamed("Map_2")->m_isActive);
  EXPECT_FALSE(MapNamed("Map_1")->m_isActive);
  EXPECT_FALSE(MapNamed("Map_1")->m_Container->IsActiveSelf());
  // Being active in the hierarchy also depends on the parents, so this shows that the map can
  // really be seen, not just that its own switch is on.
  EXPECT_TRUE(MapNamed("Map_2")->m_Container->IsActiveInHierarchy());
  EXPECT_EQ(Slot(1, 1)->m_ParentMap.Get(), MapNamed("Map_2"));
}

struct MapIndexTest : MapTest, ::testing::WithParamInterface<std::pair<int, const char*>> {};

TEST_P(MapIndexTest, ASavedIndexOutsideTheListIsClampedWithOneWarning) {
  const auto& [index, expected] = GetParam();
  BuildContentBoard();
  Save().m_Data.m_MapLocalData.m_ActiveMap = index;
  tw.Log().Clear();
  PlayStart();
  ASSERT_NE(controller->GetActiveMap(), nullptr);
  EXPECT_EQ(controller->GetActiveMap()->m_Id, expected);
  // The clamped index is written back to the save: anything below the list becomes 0, anything
  // above it 1.
  EXPECT_EQ(Save().m_Data.m_MapLocalData.m_ActiveMap, std::string(expected) == "Map_1" ? 0 : 1);
  EXPECT_EQ(tw.Log().Count("saved map index"), 1) << tw.Log().Dump();
  EXPECT_GT(Grid().GetEmptyAllSlotCount(), 0) << "a board to play on";
}

// -1 and 2 lie directly beside the valid indices 0 and 1. The extremes of int would expose
// arithmetic that overflows before the clamp.
INSTANTIATE_TEST_SUITE_P(Cases, MapIndexTest,
                         ::testing::Values(std::pair{-1, "Map_1"}, std::pair{2, "Map_2"},
                                           std::pair{std::numeric_limits<int>::max(), "Map_2"},
                                           std::pair{std::numeric_limits<int>::min(), "Map_1"}),
                         [](const auto& _info) { return "Case" + std::to_string(_info.index); });

TEST_F(MapTest, IncomePerSecondIsOneRevolutionsIncomeOverTheStartersRevolution) {
  BuildContentBoard();
  ActivateAndStart();
  Put(Slot(1, 1), 1);
  Put(Slot(2, 1), 3);
  Settle();
  EXPECT_FLOAT_EQ(ActiveMap().GetTotalGearIncomes(), 8.0F);
  // The field holds the seconds one revolution takes: 360 / 135 = 2.667.
  EXPECT_NEAR(Starter().m_TurnedPerSecond, 2.667F, 0.001F);
  // 8 coins a revolution over 2.667 seconds make 3 a second.
  EXPECT_NEAR(ActiveMap().GetTotalIncomePerSecond(), 3.0F, 0.001F);
}

// A list of groups with an empty entry must not rebuild (and so reset) the group records at every
// activation.
TEST_F(MapTest, AGroupListWithAnEmptyEntryKeepsItsRecords) {
  BuildContentBoard();
  PlayStart();
  // The list now has five entries against four records, so the empty one has to be left out when
  // the two are compared.
  Grid().m_GroupUnLockers.insert(Grid().m_GroupUnLockers.begin(), nullptr);
  // The group starts in state 1, so a 0 that survives tells a kept record from a rebuilt one.
  Record("Map_1")->m_GroupUnlockerData[0].m_State = 0;
  ActiveMap().CheckNullDatas();
  EXPECT_EQ(Record("Map_1")->m_GroupUnlockerData.size(), 4U);
  EXPECT_EQ(Record("Map_1")->m_GroupUnlockerData[0].m_State, 0);
}

}  // namespace
