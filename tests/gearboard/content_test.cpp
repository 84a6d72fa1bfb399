/*
 * Walks through the shipped gear packs and maps and holds them to the rules of their design:
 * rising levels, incomes and prices, gears linked in both directions, and slots covered by rows
 * and groups without gaps. No frame is stepped, so the checks see the boards just as they were
 * built and activated. The helpers for grid, slots and starter read the active map, which is why
 * the second test activates each map before looking at it.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/gearboard/board_geometry.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid_line_multiplier.h"
#include "game/gearboard/group_un_locker.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::GearPacks;
using Zarvo::Game::GearTemplate;
using Zarvo::Game::GroupUnLocker;
using Zarvo::Testing::BoardFixture;

namespace {

// The shipped boards and gear packs as a designer authored them.
struct ContentTest : BoardFixture {
  void SetUp() override {
    BoardFixture::SetUp();
    BuildContentBoard();
  }
};

TEST_F(ContentTest, EveryPackHasTwentyLevelsWhereEachMergePaysAndNeighboursLookApart) {
  for (const char* name : {"GearPack_Circle", "GearPack_Star"}) {
    SCOPED_TRACE(name);
    const auto pack = GearPacks::Find(tw.World().GetAssets(), name);
    ASSERT_TRUE(pack);
    ASSERT_GE(GearPacks::Count(pack.get()), 20);
    std::set<std::string> ids;
    for (int i = 0; i < GearPacks::Count(pack.get()); ++i) {
      const GearTemplate& gear = *GearPacks::TemplateAt(pack.get(), i);
      EXPECT_EQ(gear.GetLevel(), i + 1);
      // A save names a gear by its id, so an id used twice could not be restored without doubt;
      // insert reports false for a repeat.
      EXPECT_TRUE(ids.insert(gear.GetId()).second) << gear.GetId();
      EXPECT_FLOAT_EQ(gear.GetData().m_RayDistance, Zarvo::Game::BoardGeometry::kRayDistance);
      // The first gear has nothing below it, so the comparisons with a lower neighbour start at
      // level 2.
      if (i == 0) continue;
      const GearTemplate& below = *gear.GetPreviousGear();
      EXPECT_EQ(below.GetNextGear(), &gear);
      // A merge uses up two gears of the level below, so the new one must earn more than both
      // together. Incomes of 1, 3 and 7 pass, as 3 > 2 and 7 > 6.
      EXPECT_GT(gear.GetBaseIncome(), 2.0F * below.GetBaseIncome()) << "level " << gear.GetLevel();
      // Distance in red, green and blue only, without alpha: a difference of 0.2 in each channel
      // gives about 0.35 and passes.
      EXPECT_GT(glm::distance(glm::vec3(gear.GetData().m_Color), glm::vec3(below.GetData().m_Color)), 0.3F)
          << "level " << gear.GetLevel();
    }
    EXPECT_EQ(GearPacks::TemplateAt(pack.get(), 0)->GetPreviousGear(), nullptr);
    EXPECT_EQ(GearPacks::TemplateAt(pack.get(), GearPacks::Count(pack.get()) - 1)->GetNextGear(), nullptr);
  }
  EXPECT_EQ(tw.Log().CountLevel(Engine::Log::Level::Warning) + tw.Log().CountLevel(Engine::Log::Level::Error), 0)
      << tw.Log().Dump();
}

TEST_F(ContentTest, EveryMapIsAFourByTenBoardWithItsStarterRowsAndGroups) {
  ASSERT_EQ(controller->m_Maps.size(), 2U);
  std::set<std::string> packs;
  for (std::size_t m = 0; m < controller->m_Maps.size(); ++m) {
    Activate(static_cast<int>(m));
    SCOPED_TRACE(ActiveMap().m_Id);
    packs.insert(ActiveMap().m_GearPackList->GetName());
    EXPECT_EQ(Grid().m_GridSize, glm::vec2(4.0F, 10.0F));
    ASSERT_EQ(Grid().m_Slots.size(), 40U);
    EXPECT_EQ(Grid().m_MergeSlots.size(), 3U);
    int heads = 0;
    for (const auto& slot : Grid().m_Slots) heads += slot->m_isHeadSlot ? 1 : 0;
    EXPECT_EQ(heads, 1);
    EXPECT_TRUE(Slot(1, 1)->m_isHeadSlot);
    const glm::vec3 starter = Starter().GetTransform().GetPosition();
    EXPECT_EQ(glm::vec2(starter), glm::vec2(At(Slot(1, 1))) - glm::vec2(1.25F, 0.0F)) << "beside the head slot";
    EXPECT_EQ(glm::vec2(At(Slot(2, 1))) - glm::vec2(At(Slot(1, 1))), glm::vec2(1.25F, 0.0F));
    EXPECT_EQ(glm::vec2(At(Slot(1, 2))) - glm::vec2(At(Slot(1, 1))), glm::vec2(0.0F, 1.25F));

    ASSERT_EQ(Grid().m_LineMultipliers.size(), 10U);
    for (int row = 1; row <= 10; ++row) {
      // Rows count from 1 and the list from 0, so row 1 is entry 0.
      const auto& line = *Grid().m_LineMultipliers[static_cast<std::size_t>(row - 1)].Get();
      ASSERT_EQ(line.m_ReleatedSlots.size(), 4U);
      for (const auto& slot : line.m_ReleatedSlots) EXPECT_EQ(slot->m_Coordinate.y, static_cast<float>(row));
    }

    std::set<const Zarvo::Game::GridSlot*> covered;
    // Starting from 0 also demands that the first group costs something.
    std::int64_t lastCost = 0;
    bool anyFree = false;
    for (const auto& group : Grid().m_GroupUnLockers) {
      EXPECT_GT(group->m_Cost, lastCost) << group->m_Id << ": prices rise";
      lastCost = group->m_Cost;
      anyFree = anyFree || group->m_StartState == GroupUnLocker::State::UnlockMethodFree;
      for (const auto& slot : group->m_GridSlots) {
        EXPECT_GE(slot->m_Coordinate.y, 3.0F) << "the first two rows are open from the start";
        EXPECT_TRUE(covered.insert(slot.Get()).second) << slot->m_Id << " is in two groups";
      }
    }
    // No slot lies below row 3 and none is counted twice, so 32 slots can only be all four columns
    // of rows 3 to 10.
    EXPECT_EQ(covered.size(), 32U) << "the groups cover the upper eight rows";
    EXPECT_TRUE(anyFree);
  }
  EXPECT_EQ(packs.size(), 2U) << "each map has its own pack";
}

}  // namespace
