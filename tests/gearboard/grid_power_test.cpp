/*
 * Checks how power spreads from the head slot (1,1) over a board four wide and three high. Slots
 * are walked in serpentine order, forwards and then backwards, and each takes its power from its
 * neighbours' states at that moment, so the result depends on the order of the walks. Some tests
 * call single walks to see the states in between; others place gears and let the full
 * re-synchronisation settle. The rest cover neighbour lists, the choice of feeder and the limit on
 * grid size.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::Gear;
using Zarvo::Game::GridSlot;
using Power = Zarvo::Game::GridSlot::PowerState;
using Zarvo::Testing::BoardFixture;

namespace {

struct GridPowerTest : BoardFixture {
  void SetUp() override {
    BoardFixture::SetUp();
    BuildMap(Rectangle(4, 3));
    ActivateAndStart();
  }
  Power PowerAt(float _x, float _y) { return Slot(_x, _y)->m_PowerState; }
};

TEST_F(GridPowerTest, SerpentineOrderRunsRightOnOddRowsAndLeftOnEvenRows) {
  std::vector<glm::vec2> order;
  // Follows the order a walk uses: row 1 ends at (4,1) and row 2 begins right above it at (4,2),
  // so consecutive slots always touch.
  for (const auto& slot : Grid().m_SortedSlots) order.push_back(slot->m_Coordinate);
  const std::vector<glm::vec2> expected{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {4, 2}, {3, 2},
                                        {2, 2}, {1, 2}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
  EXPECT_EQ(order, expected);
  EXPECT_FALSE(Grid().m_SortedSlots.front()->m_PriorityGridSlot);
  // A slot's priority slot is the one before it on the serpentine, which at a row's end is the
  // slot below. The first slot has none.
  EXPECT_EQ(Slot(4, 2)->m_PriorityGridSlot.Get(), Slot(4, 1));
  EXPECT_EQ(Slot(1, 3)->m_PriorityGridSlot.Get(), Slot(1, 2));
}

TEST_F(GridPowerTest, NeighboursAreFoundOnTheBoardOnlyInRightBottomLeftUpOrder) {
  // (1,1) has nothing to its left or below, so those two are left out and not stored as empty
  // entries.
  std::vector<Gear::Direction> corner;
  for (const auto& n : Slot(1, 1)->m_NeightboorSlots) corner.push_back(n.m_Direction);
  EXPECT_EQ(corner, (std::vector<Gear::Direction>{Gear::Direction::Right, Gear::Direction::Up}));
  std::vector<Gear::Direction> middle;
  for (const auto& n : Slot(2, 2)->m_NeightboorSlots) middle.push_back(n.m_Direction);
  EXPECT_EQ(middle, (std::vector<Gear::Direction>{Gear::Direction::Right, Gear::Direction::Bottom,
                                                  Gear::Direction::Left, Gear::Direction::Up}));
}

// Gears on (1,1), (1,2) and (2,2): power reaches (2,2) only by the backward walk, because (2,2)
// comes before (1,2) on the serpentine.
TEST_F(GridPowerTest, ThreeGearExamplePowersWalkByWalk) {
  Put(Slot(1, 1), 1);
  Put(Slot(1, 2), 1);
  Put(Slot(2, 2), 1);
  // Clears whatever power placing the gears gave, so that the walks below start from nothing.
  Grid().DeactiveSlotsPower();

  // The forward walk meets (2,2) as seventh and (1,2) as eighth. At (2,2) no neighbour is active
  // yet, so it stays off. Empty slots beside an active one, such as (2,1), become Waiting.
  Grid().CheckAllGridSlotsPowerActive();
  EXPECT_EQ(PowerAt(1, 1), Power::Active);
  EXPECT_EQ(PowerAt(1, 2), Power::Active);
  EXPECT_EQ(PowerAt(2, 2), Power::Deactive);
  EXPECT_EQ(PowerAt(2, 1), Power::Waiting);
  EXPECT_EQ(PowerAt(1, 3), Power::Waiting);
  EXPECT_EQ(PowerAt(3, 2), Power::Deactive);
  EXPECT_EQ(PowerAt(2, 3), Power::Deactive);

  // Going backwards, (1,2) comes before (2,2) and is already active, so the gear that was missed
  // now gets its power.
  Grid().CheckMissingSlots();
  EXPECT_EQ(PowerAt(2, 2), Power::Active);
  EXPECT_EQ(PowerAt(3, 2), Power::Deactive) << "empty neighbours wait for the next forward walk";

  Grid().CheckAllGridSlotsPowerActive();
  EXPECT_EQ(PowerAt(3, 2), Power::Waiting);
  EXPECT_EQ(PowerAt(2, 3), Power::Waiting);
  // The empty neighbours of (3,1) are at most Waiting, and a waiting slot passes nothing on.
  EXPECT_EQ(PowerAt(3, 1), Power::Deactive);
}

// The same board through the real re-synchronisation: each powered gear faces its feeder, and the
// second round's facing requests of gears still turning to face are dropped.
TEST_F(GridPowerTest, ReSynchronisationFacesEveryPoweredGearAtItsFeeder) {
  Gear* head = Put(Slot(1, 1), 1);
  Gear* above = Put(Slot(1, 2), 1);
  Gear* beside = Put(Slot(2, 2), 1);
  Settle();
  EXPECT_EQ(head->m_Direction, Gear::Direction::Left) << "the head faces the starter";
  EXPECT_EQ(above->m_Direction, Gear::Direction::Bottom);
  EXPECT_EQ(beside->m_Direction, Gear::Direction::Left);
  // The facing angle counts from Up at 0: Left is 90 and Bottom is 180.
  EXPECT_FLOAT_EQ(above->m_DirectionObject->GetTransform().GetLocalEulerAngles().z, 180.0F);
  EXPECT_FLOAT_EQ(beside->m_DirectionObject->GetTransform().GetLocalEulerAngles().z, 90.0F);

  // Takes in active, waiting and empty slots, so a second pass that lost or spread power would
  // show.
  const std::vector<Power> before{PowerAt(1, 1), PowerAt(2, 1), PowerAt(1, 2), PowerAt(2, 2), PowerAt(3, 2)};
  Grid().ReSyncGrid();
  tw.StepSeconds(0.2);
  EXPECT_EQ((std::vector<Power>{PowerAt(1, 1), PowerAt(2, 1), PowerAt(1, 2), PowerAt(2, 2), PowerAt(3, 2)}), before)
      << "a repeated re-synchronisation gives the same power";
}

TEST_F(GridPowerTest, AGearCutOffByAnEmptySlotStaysUnpoweredAndEarnsNothing) {
  Put(Slot(1, 1), 1);
  Gear* cutOff = Put(Slot(3, 1), 5);
  Settle();
  EXPECT_EQ(PowerAt(3, 1), Power::Deactive);
  EXPECT_EQ(PowerAt(2, 1), Power::Waiting);
  // Four revolutions run first, so that the count below starts on a board already in steady
  // motion.
  tw.StepFrames(4 * kRevolutionFrames);
  EXPECT_EQ(cutOff->m_Property.m_Income, 0.0F);
  const std::int64_t before = Coins();
  tw.StepFrames(3 * kRevolutionFrames);
  // The level 1 head pays 1 per revolution, so three give 3. A payment from the level 5 gear would
  // push the total higher.
  EXPECT_EQ(Coins() - before, 3) << "only the head gear of level 1 pays";
}

TEST_F(GridPowerTest, PowerTableOfTheHeadSlotAndOfHiddenSlots) {
  // Called on the slot directly, so each check sees the rule for one slot without the effect of a
  // walk.
  Slot(1, 1)->CheckPowerActive();
  EXPECT_EQ(PowerAt(1, 1), Power::Deactive) << "an empty head slot without powered neighbours";
  Put(Slot(1, 1), 1);
  Slot(1, 1)->CheckPowerActive();
  EXPECT_EQ(PowerAt(1, 1), Power::Active) << "a full head slot needs no neighbour";
  // The slot lies beside the active head and would otherwise be Waiting, so only hiding it
  // explains the result.
  Slot(2, 1)->SetState(BaseGridSlot::State::Hide);
  Slot(2, 1)->CheckPowerActive();
  EXPECT_EQ(PowerAt(2, 1), Power::Deactive) << "a hidden slot takes no power";
}

struct BestSlotCase {
  const char* m_Name;
  glm::vec2 m_Slot;
  // Slots set to Active for the case; the others are switched off.
  std::vector<glm::vec2> m_Active;
  glm::vec2 m_Expected;
};

TEST_F(GridPowerTest, BestFeederFollowsTheSerpentineOfTheRow) {
  // Each row prefers the side its serpentine comes from, then the slot below, then the far side.
  // In odd row 3, which runs right, (2,3) takes (1,3) before (2,2); in even row 2, which runs
  // left, (2,2) takes (3,2) before (2,1).
  const std::vector<BestSlotCase> cases{
      {"odd row: left before lower", {2, 3}, {{1, 3}, {2, 2}}, {1, 3}},
      {"odd row: lower before right", {2, 3}, {{3, 3}, {2, 2}}, {2, 2}},
      {"even row: right before lower", {2, 2}, {{3, 2}, {2, 1}}, {3, 2}},
      {"even row: lower before left", {2, 2}, {{1, 2}, {2, 1}}, {2, 1}},
      {"only the upper one", {2, 2}, {{2, 3}}, {2, 3}},
  };
  for (const BestSlotCase& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // Resets the whole board, or the active slots of the previous case would still compete as
    // feeders.
    for (const auto& slot : Grid().m_Slots) slot->m_PowerState = Power::Deactive;
    for (const glm::vec2& active : c.m_Active) Slot(active.x, active.y)->m_PowerState = Power::Active;
    // The direction of the walk must not change the chosen feeder, so both values are tried.
    for (const bool reverse : {false, true})
      EXPECT_EQ(Slot(c.m_Slot.x, c.m_Slot.y)->GetBestGridSlot(reverse), Slot(c.m_Expected.x, c.m_Expected.y));
  }
  for (const auto& slot : Grid().m_Slots) slot->m_PowerState = Power::Waiting;
  EXPECT_EQ(Slot(2, 2)->GetBestGridSlot(false), nullptr) << "waiting neighbours feed nothing";
}

TEST_F(GridPowerTest, AnOversizedGridIsWalkedOnlyUpToItsBound) {
  // A width of 1e9 would mean billions of steps if the walk trusted it. It must stop at its bound,
  // log an error and still sort the 12 slots that exist.
  Grid().m_GridSize = {1e9F, 3.0F};
  Grid().CheckPrioritySlots();
  EXPECT_EQ(Grid().m_SortedSlots.size(), 12U);
  EXPECT_TRUE(tw.Log().Contains(Engine::Log::Level::Error, "Grid size beyond"));
}

}  // namespace
