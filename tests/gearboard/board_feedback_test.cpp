/*
 * Checks what the board shows in answer to a finger: the punch and sparks of a merge, the settling
 * of a placement and the ripple of a tap. Each test begins in a booted game with one gear on the
 * board and one in the inventory, acts through the gesture driver, steps a short time to catch the
 * effect midway and then a longer time to see it gone. Effects are searched for by type in the
 * whole world, so a stray one from another source would fail the counts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/scene_object.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/effects/spark_burst.h"
#include "game/effects/tap_ripple.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/grid_slot.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/gearboard/merge_slot.h"
#include "tests/flow/boot_fixture.h"
#include "tests/gearboard/gesture_driver.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::SparkBurst;
using Zarvo::Game::TapRipple;
using State = Zarvo::Managers::GameManager::State;

namespace {

// The real game in play from a new save: the start gear on the head slot, a bought gear in the
// inventory.
struct BoardFeedbackTest : Zarvo::Testing::BootFixture {
  Zarvo::Testing::GestureDriver finger{tw};

  void SetUp() override {
    Boot();
    ASSERT_TRUE(InState(State::Playing));
    Zarvo::Data::PlayerData::Instance()->m_Data.m_isTutorialCompleted = true;
    Zarvo::Data::PlayerData::Instance()->IncreaseCoin(100, "test");
    ASSERT_TRUE(Zarvo::IncrementalIdle::IncrementalManager::Instance()->IncrementValue("Add"));
    tw.StepSeconds(1.0);  // the camera has settled on the board
  }
  Zarvo::Game::Grid& Grid() { return *Zarvo::Game::MapController::Find()->GetActiveMap()->m_Grid.Get(); }
  BaseGridSlot& Head() { return *Grid().m_Slots.front().Get(); }
  BaseGridSlot& Inventory(int _index) { return *Grid().m_MergeSlots[static_cast<std::size_t>(_index)].Get(); }
  // The effects scale the slot's placement container, not the gear in it, so that is what is read
  // here.
  static float Scale(const BaseGridSlot& _slot) { return _slot.m_PlacementContainer->GetTransform().GetLocalScale().x; }
  template <class T>
  std::vector<T*> Live() {
    return tw.World().FindAllOfType<T>();
  }
};

TEST_F(BoardFeedbackTest, AMergeInPlayPopsWithSparksInTheNewGearsColour) {
  ASSERT_TRUE(Head().m_PlacedGear);
  ASSERT_TRUE(Inventory(0).m_PlacedGear);
  finger.Drag(*Inventory(0).m_PlacedGear.Get(), {Head().m_PlacementContainer->GetTransform().GetPosition()});
  ASSERT_EQ(Head().m_PlacedGear->m_Level, 2);
  // Short enough to catch the punch while it is still large; the check after another 0.6 s finds
  // the scale back at 1.
  tw.StepSeconds(0.08);
  EXPECT_GT(Scale(Head()), 1.1F) << "the punch";
  const auto bursts = Live<SparkBurst>();
  ASSERT_EQ(bursts.size(), 1U);
  EXPECT_EQ(bursts[0]->GetObject().GetParent(), &Head().GetObject());
  EXPECT_EQ(bursts[0]->GetSparkCount(), static_cast<std::size_t>(bursts[0]->m_Count));
  const glm::vec4 colour = Head().m_PlacedGear->m_Color;
  EXPECT_GT(bursts[0]->m_Color.g, 0.0F);
  // Each channel goes 0.4 of the way to white: a red of 0.5 becomes 0.5 + 0.4 * 0.5 = 0.7, and a
  // red of 1 stays 1.
  EXPECT_NEAR(bursts[0]->m_Color.r, colour.r + 0.4F * (1.0F - colour.r), 1e-4F) << "the gear's colour, lighter";
  tw.StepSeconds(0.6);
  EXPECT_FLOAT_EQ(Scale(Head()), 1.0F);
  EXPECT_TRUE(Live<SparkBurst>().empty()) << "the sparks go";
}

TEST_F(BoardFeedbackTest, APlacementSettlesAndAMoveMakesNoSparks) {
  BaseGridSlot& target = *Grid().m_Slots[1].Get();
  ASSERT_FALSE(target.m_PlacedGear);
  finger.Drag(*Inventory(0).m_PlacedGear.Get(), {target.m_PlacementContainer->GetTransform().GetPosition()});
  ASSERT_TRUE(target.m_PlacedGear);
  tw.StepFrame();
  EXPECT_GT(Scale(target), 1.0F) << "lands a little large";
  EXPECT_TRUE(Live<SparkBurst>().empty());
  tw.StepSeconds(0.4);
  EXPECT_FLOAT_EQ(Scale(target), 1.0F);
}

TEST_F(BoardFeedbackTest, ATapOnTheBoardRipplesAndFades) {
  // The only gear on the board sits on the first slot, so this tap touches no gear.
  const glm::vec3 at = Grid().m_Slots[6]->GetTransform().GetPosition();
  using Kind = Engine::PointerEvent::Kind;
  finger.Pointer(Kind::Down, at);
  finger.Pointer(Kind::Up, at);
  tw.StepFrame();
  auto ripples = Live<TapRipple>();
  ASSERT_EQ(ripples.size(), 1U);
  const glm::vec3 where = ripples[0]->GetTransform().GetPosition();
  EXPECT_NEAR(where.x, at.x, 0.05F);
  EXPECT_NEAR(where.y, at.y, 0.05F);
  const float first = ripples[0]->GetRadius();
  tw.StepFrames(6);
  EXPECT_GT(ripples[0]->GetRadius(), first) << "it grows";
  // By now the ripple may be destroyed, so the pointers found earlier must not be used again and
  // the check below searches anew.
  tw.StepRealSeconds(0.5);
  EXPECT_TRUE(Live<TapRipple>().empty());
}

}  // namespace
