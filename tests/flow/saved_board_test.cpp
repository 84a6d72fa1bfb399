#include <gtest/gtest.h>

#include <fstream>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "tests/flow/boot_fixture.h"

using Zarvo::Managers::GameManager;
using Zarvo::Testing::BootFixture;

namespace {

// A save's slot list for the first map: the given slot ids in that order, each with its gear (or
// none). The board has Slot_1 to Slot_40 and the merge slots Slot_M1 to Slot_M3.
struct SavedSlots {
  const char* m_Name;
  std::vector<std::pair<std::string, std::string>> m_Records;
};
void PrintTo(const SavedSlots& _case, std::ostream* _out) { *_out << _case.m_Name; }

std::vector<std::pair<std::string, std::string>> GridSlots(std::map<std::string, std::string> _gears) {
  std::vector<std::pair<std::string, std::string>> records;
  for (int i = 1; i <= 40; ++i) {
    const std::string id = "Slot_" + std::to_string(i);
    records.emplace_back(id, _gears.count(id) ? _gears[id] : "");
  }
  return records;
}

std::vector<std::pair<std::string, std::string>> Join(std::vector<std::pair<std::string, std::string>> _a,
                                                      const std::vector<std::pair<std::string, std::string>>& _b) {
  _a.insert(_a.end(), _b.begin(), _b.end());
  return _a;
}

const std::vector<std::pair<std::string, std::string>> kMergeSlots{
    {"Slot_M1", "Gear_4"}, {"Slot_M2", ""}, {"Slot_M3", ""}};

std::string SaveText(const std::vector<std::pair<std::string, std::string>>& _records) {
  std::string slots;
  for (const auto& [id, gear] : _records)
    slots += (slots.empty() ? "" : ",") + std::string(R"({"m_Id":")") + id + R"(","m_State":3,"m_PlacementItemId":")" +
             gear + R"("})";
  return R"({"m_isTutorialCompleted":true,"m_MapLocalData":{"m_ActiveMap":0,"m_Data":[{"m_Id":"Map_1","m_SlotData":[)" +
         slots + R"(]},{"m_Id":"Map_2"}]}})";
}

// The gears of the active map by the id of their slot.
std::map<std::string, std::string> Board() {
  std::map<std::string, std::string> gears;
  auto* controller = Zarvo::Game::MapController::Find();
  Zarvo::Game::Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
  if (map == nullptr || !map->m_Grid) return gears;
  for (const auto& gear : map->m_Grid->m_Gears)
    if (gear && gear->m_PlacedSlot) gears[gear->m_PlacedSlot->m_Id] = gear->m_Id;
  return gears;
}

struct SavedBoardTest : BootFixture, ::testing::WithParamInterface<SavedSlots> {};

}  // namespace

// A save whose map record lacks some of the board's slots (an older layout without the merge
// slots, a list cut short, slots in another order) keeps every gear of the slots it names; the
// missing slots are added empty, and the next save holds the whole board.
TEST_P(SavedBoardTest, EveryGearOfASlotStillOnTheBoardComesBack) {
  std::map<std::string, std::string> expected;
  for (const auto& [id, gear] : GetParam().m_Records)
    if (!gear.empty()) expected[id] = gear;
  std::ofstream(tw.DataDir() / "data.json") << SaveText(GetParam().m_Records);
  Boot("", false);
  ASSERT_TRUE(InState(GameManager::State::WaitingPlayerAct));
  Engine::UI::Button::PressByName(tw.World(), "PlayBtn");
  tw.StepFrames(3);
  EXPECT_EQ(Board(), expected);
  EXPECT_FALSE(tw.Log().Contains("not on the board any more")) << tw.Log().Dump();

  tw.Quit();
  const std::string saved = ReadData("data.json");
  for (const auto& [id, gear] : expected) {
    const std::string record = R"({"m_Id":")" + id + R"(","m_State":3,"m_PlacementItemId":")" + gear + "\"}";
    EXPECT_NE(saved.find(record), std::string::npos) << record << " not in " << saved;
  }
  for (const char* id : {"Slot_1\"", "Slot_40\"", "Slot_M1\"", "Slot_M3\""})
    EXPECT_NE(saved.find(std::string(R"("m_Id":")") + id), std::string::npos) << id;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedBoardTest,
    ::testing::Values(
        SavedSlots{"NoMergeSlots", GridSlots({{"Slot_1", "Gear_5"}, {"Slot_2", "Gear_3"}, {"Slot_5", "Gear_2"}})},
        SavedSlots{"MergeSlotsFirst", Join(kMergeSlots, GridSlots({{"Slot_1", "Gear_5"}, {"Slot_3", "Gear_1"}}))},
        SavedSlots{"ListCutShort", {{"Slot_1", "Gear_5"}, {"Slot_2", "Gear_3"}}},
        SavedSlots{"OnlyMergeSlots", kMergeSlots}),
    [](const ::testing::TestParamInfo<SavedSlots>& _info) { return std::string(_info.param.m_Name); });
