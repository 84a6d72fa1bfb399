/*
 * Pins down the RecPanel dot's blink as a pure function of speed and time, and an interaction area
 * that answers the "Add" upgrade by filling merge slots of its own, in list order, until none is
 * empty.
 */
#include <gtest/gtest.h>

#include "game/shapeboard/interaction_area.h"
#include "game/shapeboard/rec_panel.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

TEST(RecPanel, TheDotBlinksWithTheSineOfRealTimeAndHidesOnItsNegativeHalf) {
  struct Case {
    float m_Speed;
    double m_Time;
    float m_Alpha;
  };
  // Alpha is sin(speed x time) with the negative half cut to 0: 2 x 0.25 gives sin(0.5) = 0.479,
  // while sin(4) = -0.757 gives 0.
  for (const Case& c : {Case{1.0F, 0.0, 0.0F}, Case{1.0F, 1.5707963, 1.0F}, Case{2.0F, 0.25, 0.4794255F},
                        Case{1.0F, 4.0, 0.0F}})
    EXPECT_NEAR(Game::RecPanel::Alpha(c.m_Speed, c.m_Time), c.m_Alpha, 1e-4F) << c.m_Speed << " " << c.m_Time;
}

TEST_F(ShapeBoardFixture, AnInteractionAreaDropsItsShapeIntoItsFirstEmptyMergeSlotOnEachAdd) {
  Build();
  auto& area = tw.Create("InteractionArea").AddComponent<Game::InteractionArea>();
  // Indices 1 and 2 are M2 and M3, so M1 staying empty at the end shows that the area keeps to its
  // own list.
  area.m_MergeSlots = {board->m_MergeSlots[1], board->m_MergeSlots[2]};
  area.m_RefShape = board->m_RefMainShapes[2];
  // The board would deliver too: this one listens alone.
  board->SetEnabled(false);
  auto* upgrades = IncrementalIdle::IncrementalManager::Instance();
  upgrades->IncrementValueRewarded("Add");
  EXPECT_EQ(ShapeOn("Slot_M2")->m_Id, "Shape_3");
  upgrades->IncrementValueRewarded("Add");
  EXPECT_EQ(ShapeOn("Slot_M3")->m_Id, "Shape_3");
  // Not the board's shapes, and nothing more once its slots are full.
  EXPECT_EQ(board->m_MainShapes.size(), 1U);
  upgrades->IncrementValueRewarded("Add");
  EXPECT_EQ(area.GetEmptySlot(), nullptr);
  EXPECT_EQ(ShapeOn("Slot_M1"), nullptr);
}

}  // namespace
}  // namespace Zarvo::Testing
