#include <gtest/gtest.h>

#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::GridSlot;
using Zarvo::Testing::BoardFixture;

namespace {

struct ChainTest : BoardFixture {};

// The contact rays of the real geometry: the starter sets off the head gear, which sets off its
// neighbour, and so on along the serpentine; every powered gear pays once per starter revolution.
TEST_F(ChainTest, AFullChainTurnsThroughItsContactRaysAndPaysEveryRevolution) {
  BuildContentBoard();
  Activate();
  Put(Slot(1, 1), 1);
  Put(Slot(2, 1), 2);
  Put(Slot(3, 1), 3);
  Put(Slot(3, 2), 1);  // fed from below: the chain turns the corner of the serpentine
  Settle();
  for (auto [x, y] : {std::pair{1, 1}, {2, 1}, {3, 1}, {3, 2}})
    ASSERT_EQ(Slot(x, y)->m_PowerState, GridSlot::PowerState::Active) << x << "," << y;

  tw.StepFrames(6 * kRevolutionFrames);  // the chain locks onto the starter's pace
  const std::int64_t before = Coins();
  tw.StepFrames(5 * kRevolutionFrames);
  EXPECT_EQ(Coins() - before, 5 * (1 + 3 + 7 + 1));
}

}  // namespace
