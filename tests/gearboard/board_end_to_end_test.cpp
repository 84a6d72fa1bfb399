/*
 * Plays one session from a new game to the quit, then boots a second world from a copy of its
 * data.json and compares the two. The helpers look up the running managers and the active map at
 * each call and keep nothing, so the same Coins(), Slot() and Merge() read the first world before
 * the quit and the second one after its launch. They dereference the active map unchecked, so they
 * need a booted game.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "game/scenes/game_launcher.h"
#include "tests/flow/boot_fixture.h"
#include "tests/gearboard/gesture_driver.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::Gear;
using Zarvo::Game::GridSlot;
using Zarvo::Game::MapController;
using Zarvo::Testing::BootFixture;
using Zarvo::Testing::GestureDriver;
using Zarvo::Testing::TestWorld;
using State = Zarvo::Managers::GameManager::State;

namespace {

constexpr int kRevolutionFrames = 160;  // 360 / 135 s at 60 frames a second

Zarvo::Game::Grid& Grid() { return *MapController::Find()->GetActiveMap()->m_Grid.Get(); }
// The exact float comparison holds because callers ask for small whole coordinates. A coordinate
// without a slot gives null, and callers dereference the result at once.
GridSlot* Slot(float _x, float _y) {
  for (const auto& ref : Grid().m_Slots)
    if (ref->m_Coordinate == glm::vec2(_x, _y)) return ref.Get();
  return nullptr;
}
Zarvo::Game::MergeSlot& Merge(int _index) { return *Grid().m_MergeSlots[static_cast<std::size_t>(_index)].Get(); }
glm::vec3 At(const BaseGridSlot& _slot) { return _slot.m_PlacementContainer->GetTransform().GetPosition(); }
Zarvo::Data::PlayerData& Save() { return *Zarvo::Data::PlayerData::Instance(); }
std::int64_t Coins() { return Save().m_Data.m_Currencies.m_Coin.m_Value; }
int Step(const char* _property) {
  return Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty(_property)->m_CurrentValueIndex;
}
// 0 stands for an empty slot, so one comparison checks both that a gear is there and its level.
int LevelAt(const BaseGridSlot& _slot) { return _slot.m_PlacedGear ? _slot.m_PlacedGear->m_Level : 0; }

struct BoardEndToEnd : BootFixture {
  GestureDriver finger{tw};

  // A failed ASSERT here leaves just this helper; the calling test runs on.
  void BuyGear() { ASSERT_TRUE(Zarvo::IncrementalIdle::IncrementalManager::Instance()->IncrementValue("Add")); }
};

// A new game from its start gear: gears bought with the add upgrade, dragged onto the board and merged by a finger; the
// starter turns the chain through the contact rays and each revolution pays the gears' incomes;
// after a quit, a new boot finds the board, the coins and the upgrades as they were.
TEST_F(BoardEndToEnd, BuyDragMergeEarnQuitAndComeBack) {
  Boot();
  ASSERT_TRUE(InState(State::Playing));
  Save().m_Data.m_isTutorialCompleted = true;
  tw.StepSeconds(1.0);
  ASSERT_EQ(Grid().m_Gears.size(), 1U) << "a new game has its start gear";
  EXPECT_EQ(LevelAt(*Slot(1, 1)), 1);
  const std::int64_t earned = Coins();
  // The shipped GEAR ladder's first four prices.
  const auto& ladder = Zarvo::IncrementalIdle::IncrementalManager::Instance()->GetProperty("Add")->m_Values;
  const std::int64_t fourth = ladder[4].m_Cost;
  // Index 0 is where a new game stands, so indices 1 to 4 price the four purchases. After three of
  // them exactly the fourth price must be left on top of what was held before.
  Save().IncreaseCoin(ladder[1].m_Cost + ladder[2].m_Cost + ladder[3].m_Cost + fourth, "test");

  for (int i = 0; i < 3; ++i) BuyGear();
  EXPECT_EQ(Coins(), earned + fourth);
  for (int i = 0; i < 3; ++i) ASSERT_EQ(LevelAt(Merge(i)), 1) << i;
  finger.Drag(*Merge(1).m_PlacedGear.Get(), {At(Merge(2))});
  tw.StepSeconds(0.5);
  EXPECT_EQ(LevelAt(*Slot(1, 1)), 1);
  ASSERT_EQ(LevelAt(Merge(2)), 2) << "two level-1 gears merged";
  finger.Drag(*Merge(2).m_PlacedGear.Get(), {At(*Slot(2, 1))});
  // Read afresh, because the frames stepped since the last check may have let the start gear earn.
  const std::int64_t beforeFourth = Coins();
  BuyGear();
  EXPECT_EQ(Coins(), beforeFourth - fourth);
  // Merge slot 0 is still occupied and slot 1 was emptied by the merge, so the fourth gear is in
  // slot 1.
  finger.Drag(*Merge(1).m_PlacedGear.Get(), {At(*Slot(3, 1))});
  tw.StepSeconds(0.5);
  EXPECT_EQ(LevelAt(*Slot(2, 1)), 2);
  EXPECT_EQ(LevelAt(*Slot(3, 1)), 1);
  EXPECT_EQ(LevelAt(Merge(0)), 1) << "the third bought gear waits in the inventory";
  for (float x : {1.0F, 2.0F, 3.0F}) ASSERT_EQ(Slot(x, 1)->m_PowerState, GridSlot::PowerState::Active) << x;

  // The chain first needs time to settle into the starter's pace; coins are counted from then on.
  // Five revolutions at 1 + 3 + 1 make 25.
  tw.StepFrames(6 * kRevolutionFrames);
  const std::int64_t before = Coins();
  tw.StepFrames(5 * kRevolutionFrames);
  EXPECT_EQ(Coins() - before, 5 * (1 + 3 + 1)) << "five revolutions of incomes 1, 3 and 1";

  const std::int64_t coins = Coins();
  tw.Quit();

  TestWorld again{Bare()};
  // The copy has to precede SetUpGame, so that the boot finds the save in the new world's own data
  // directory.
  std::filesystem::copy_file(tw.DataDir() / "data.json", again.DataDir() / "data.json");
  Zarvo::Game::LaunchOptions options;
  std::string error;
  ASSERT_TRUE(Zarvo::Game::SetUpGame(again.World(), options, error)) << error;
  ASSERT_TRUE(again.StepUntil([] {
    const auto* game = Zarvo::Managers::GameManager::Instance();
    return game && game->m_State == State::Playing;
  }));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(Step("Add"), 4);
  EXPECT_EQ(LevelAt(*Slot(1, 1)), 1);
  EXPECT_EQ(LevelAt(*Slot(2, 1)), 2);
  EXPECT_EQ(LevelAt(*Slot(3, 1)), 1);
  EXPECT_EQ(LevelAt(Merge(0)), 1);
  for (int i = 1; i < 3; ++i) EXPECT_EQ(LevelAt(Merge(i)), 0) << i;
  // One start gear plus four bought, less the one lost when two merged into one, makes 4.
  EXPECT_EQ(Grid().m_Gears.size(), 4U);
  again.StepFrames(6 * kRevolutionFrames);
  EXPECT_GT(Coins(), coins) << "the restored chain earns again";
}

}  // namespace
