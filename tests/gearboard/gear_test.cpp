/*
 * Drives single gears on a small powered board and checks what they earn, how they turn, which way
 * they face and how they are coloured. The fixture builds a 4 by 3 map and starts it; tests then
 * place gears, let the grid settle and either call Turn themselves or step frames so that the
 * income is worked out anew. Pay is read from the change in the coin balance and from the popup
 * text. Tests that time a turn first stop the starter, since its ball would otherwise set gears
 * off in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/world_text.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/remote_variables.h"
#include "game/gearboard/grid_slot_modifier.h"
#include "game/gearboard/income.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::Gear;
using Zarvo::Game::GridSlot;
using Zarvo::Game::Income;
using Zarvo::Testing::BoardFixture;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

struct GearTest : BoardFixture {
  void SetUp() override {
    BoardFixture::SetUp();
    BuildMap(Rectangle(4, 3));
    ActivateAndStart();
  }
  // The starter's ball stops casting: only the test sets gears off.
  void StopStarter() { Starter().m_Ball.Reset(); }
  // Overwrites the value at the ladder's current step in the shared remote data, looking the
  // ladder up by id, so it still works after the list has been reordered. Without an "Income"
  // ladder it changes nothing.
  void SetIncomeUpgrade(float _value) {
    for (auto& property : Zarvo::Data::RemoteVariables::Instance()->m_IncrementalData.m_List)
      if (property.m_Id == "Income")
        property.m_Values[static_cast<std::size_t>(property.m_CurrentValueIndex)].m_Value = _value;
  }
  std::string PopupText(const Gear& _gear) { return _gear.m_IncomeComponent->m_Text->GetText(); }
  float TurnSeconds() { return Starter().m_TurnedPerSecond; }  // with the default tap multiplier of 2
};

TEST_F(GearTest, IncomeAddsTheUpgradePercentOnceOutsideTheBoostAndSlotFactors) {
  Gear* gear = Put(Slot(1, 1), 1);
  Settle();
  gear->m_BaseIncome = 10.0F;
  SetIncomeUpgrade(5.0F);
  Managers::EventManager::TriggerEvent(Events::BoostActive_Income,
                                       Managers::MakePayload({{std::string(Events::Keys::Multiplier), 3.0F}}));
  Slot(1, 1)->m_Modifier->m_IncomeMultiplier = 1.1F;
  tw.StepFrame();
  // The 5 percent upgrade adds 10 * 0.05 = 0.5 once, and the boost and slot factors apply to the
  // base alone: 10 * 3 * 1.1 = 33. Multiplying the upgrade as well would give 34.65.
  EXPECT_NEAR(gear->m_Property.m_Income, 0.5F + 33.0F, 1e-4F);

  Managers::EventManager::TriggerEvent(Events::BoostDeActive_Income, nullptr);
  // The boost is off by now, so a factor of 0.5 taken literally would show up as 5.5 instead of
  // 10.5.
  Slot(1, 1)->m_Modifier->m_IncomeMultiplier = 0.5F;
  tw.StepFrame();
  EXPECT_FLOAT_EQ(gear->m_Property.m_Income, 0.5F + 10.0F) << "a slot factor below 1 counts as 1";
  EXPECT_FLOAT_EQ(Slot(1, 1)->m_Modifier->m_IncomeMultiplier, 1.0F) << "and is raised to 1 for good";
}

// The ladders come again from the remote service (as at boot): the next frame's income reads the
// new list, whether the "Income" ladder moved within it, changed value or went away.
TEST_F(GearTest, IncomeReadsTheUpgradeLaddersTheRemoteServiceLastGave) {
  Gear* gear = Put(Slot(1, 1), 1);
  Settle();
  gear->m_BaseIncome = 10.0F;
  SetIncomeUpgrade(5.0F);
  tw.StepFrame();
  ASSERT_FLOAT_EQ(gear->m_Property.m_Income, 0.5F + 10.0F);

  auto* remote = Zarvo::Data::RemoteVariables::Instance();
  auto& ladders = remote->m_IncrementalData.m_List;
  // With fewer than two ladders the rotation below would leave the list as it was, and the test
  // would prove nothing.
  ASSERT_GE(ladders.size(), 2U);
  // Searches again on each call, because rotating or erasing changes which element an earlier
  // iterator points at.
  const auto income = [&] {
    return std::find_if(ladders.begin(), ladders.end(), [](const auto& _p) { return _p.m_Id == "Income"; });
  };
  ASSERT_NE(income(), ladders.end());

  // Moved to the other end of the list, with another value.
  if (income() == ladders.begin()) std::rotate(ladders.begin(), ladders.begin() + 1, ladders.end());
  else std::rotate(ladders.begin(), income(), income() + 1);
  // 20 percent of the base of 10 gives the 2.0 expected below. Income read from the ladder's
  // former position would miss it.
  SetIncomeUpgrade(20.0F);
  remote->JsonToData();
  tw.StepFrame();
  EXPECT_FLOAT_EQ(gear->m_Property.m_Income, 2.0F + 10.0F) << "the moved ladder's value";

  // Left out of the answer: no upgrade.
  ladders.erase(income());
  remote->JsonToData();
  tw.StepFrame();
  EXPECT_FLOAT_EQ(gear->m_Property.m_Income, 10.0F) << "without the ladder";
}

TEST_F(GearTest, NeighbouringSlotsTurnInOppositeSenses) {
  // The sense follows the parity of x + y: even sums such as (1, 1) and (3, 1) turn by -360
  // degrees, odd ones such as (2, 1) by +360. Slots that share an edge always differ in parity, so
  // gears in contact turn against each other.
  const std::vector<std::pair<glm::vec2, float>> cases{
      {{1, 1}, -360.0F}, {{2, 1}, 360.0F}, {{1, 2}, 360.0F}, {{2, 2}, -360.0F}, {{3, 1}, -360.0F}};
  for (const auto& [coordinate, sense] : cases)
    EXPECT_EQ(Put(Slot(coordinate.x, coordinate.y), 1)->GetRotateDirection(), sense)
        << coordinate.x << "," << coordinate.y;
}

TEST_F(GearTest, ATurningGearIsNotRestartedAndTheNextContactAfterItStartsAnother) {
  StopStarter();
  Gear* gear = Put(Slot(1, 1), 2);
  Settle();
  const std::int64_t start = Coins();
  gear->Turn();
  ASSERT_TRUE(gear->m_isRotating);
  tw.StepSeconds(TurnSeconds() / 2.0F);
  // If this call restarted the turn, the gear would still be rotating at the check below, which
  // comes only 0.05 seconds after the first turn is due to end.
  gear->Turn();  // touched again half way
  tw.StepSeconds(TurnSeconds() / 2.0F + 0.05F);
  EXPECT_FALSE(gear->m_isRotating) << "the first turn ended on time";
  EXPECT_EQ(Coins() - start, 3) << "and paid once";
  gear->Turn();
  EXPECT_TRUE(gear->m_isRotating);
  tw.StepSeconds(TurnSeconds() + 0.05F);
  // A level 2 gear pays 3 for each finished turn, so two turns give 6.
  EXPECT_EQ(Coins() - start, 6);
  EXPECT_NEAR(gear->m_RotateObject->GetTransform().GetLocalEulerAngles().z, 0.0F, 0.01F)
      << "a revolution ends where it began";
}

TEST_F(GearTest, AGearOnAMergeSlotNeverTurnsAndEarnsNothing) {
  MergeSlot(0).SetState(Zarvo::Game::BaseGridSlot::State::Unlocked);
  // Places the gear through the slot itself, by template id, without involving the add upgrade.
  MergeSlot(0).CreateAndPlace("Gear_3");
  Gear* gear = MergeSlot(0).m_PlacedGear.Get();
  ASSERT_NE(gear, nullptr);
  tw.StepFrame();
  gear->Turn();
  EXPECT_FALSE(gear->m_isRotating);
  EXPECT_EQ(gear->m_Property.m_Income, 0.0F);
  EXPECT_FALSE(gear->IsPlacedGridSlot());
}

TEST_F(GearTest, AnUnpoweredGearTurnsWhenTouchedAndPaysNothing) {
  Gear* gear = Put(Slot(3, 3), 4);
  Settle();
  // Nothing links this corner to the starter, so the slot has no power. The turn itself needs
  // none; only the payment does.
  ASSERT_EQ(Slot(3, 3)->m_PowerState, GridSlot::PowerState::Deactive);
  gear->Turn();
  EXPECT_TRUE(gear->m_isRotating);
  const std::int64_t start = Coins();
  tw.StepSeconds(TurnSeconds() + 0.05F);
  EXPECT_EQ(PopupText(*gear), "+0");
  EXPECT_EQ(Coins(), start);
}

TEST_F(GearTest, APaidIncomeCreditsTheWholeCoinsAndShowsWhatItCredited) {
  const std::vector<std::pair<std::int64_t, std::string>> forms{{1, "+1"}, {0, "+0"}, {33, "+33"}, {1500, "+1.5K"}};
  for (const auto& [coins, text] : forms) EXPECT_EQ(Income::FormatIncome(coins), text);
  Gear* gear = Put(Slot(1, 1), 1);
  // No frame runs from here to the end, so the balance moves only through the SetIncome calls.
  const std::int64_t start = Coins();
  // The fraction is cut off, not rounded: 1.9 pays 1 and 0.7 pays 0, and the popup shows the
  // amount credited.
  gear->m_IncomeComponent->SetIncome(1.9F);
  EXPECT_EQ(PopupText(*gear), "+1");
  EXPECT_EQ(Coins() - start, 1);
  gear->m_IncomeComponent->SetIncome(0.7F);
  EXPECT_EQ(PopupText(*gear), "+0");
  EXPECT_EQ(Coins() - start, 1) << "below one coin credits nothing";
}

TEST_F(GearTest, AFacingRequestWhileTurningIsDroppedAndTheNextReSynchronisationRepeatsIt) {
  StopStarter();
  Gear* head = Put(Slot(1, 1), 1);
  Settle();
  Gear* gear = Put(Slot(2, 1), 1);  // its re-synchronisation comes 0.25 s later
  // The turn has to be under way before the re-synchronisation arrives, so the state is set by
  // hand instead of being waited for.
  gear->m_State = Gear::State::Placed;
  gear->Turn();
  Settle();
  EXPECT_EQ(Slot(2, 1)->m_PowerState, GridSlot::PowerState::Active);
  EXPECT_EQ(gear->m_Direction, Gear::Direction::Up) << "still facing where it was made";
  tw.StepSeconds(TurnSeconds());
  ASSERT_FALSE(gear->m_isRotating);
  // The dropped request is not kept for later. It takes a new pass over the grid, now that the
  // gear stands still, to make it face left.
  Grid().ReSyncGrid();
  Settle();
  EXPECT_EQ(gear->m_Direction, Gear::Direction::Left);
  EXPECT_EQ(head->m_Direction, Gear::Direction::Left);
}

TEST_F(GearTest, ALiftedGearIsDraggingAndTakesNoTurn) {
  Gear* gear = Put(Slot(1, 1), 1);
  Settle();
  // Moving the gear off the board along z is enough for the next frame to treat it as dragged; no
  // input is played.
  gear->GetTransform().SetLocalPosition({0.0F, 0.0F, -2.0F});
  tw.StepFrame();
  EXPECT_EQ(gear->m_State, Gear::State::Dragging);
  // Clears a turn that the starter may already have begun, so that the last check can only fail if
  // Turn itself starts one.
  gear->m_isRotating = false;
  gear->Turn();
  EXPECT_FALSE(gear->m_isRotating);
}

TEST_F(GearTest, ColoursGlowWithTheRemoteIntensityAndTintOnlyWhenAsked) {
  auto& parameters = Zarvo::Data::RemoteVariables::Instance()->m_Parameters;
  Gear* gear = Put(Slot(1, 1), 3);
  tw.StepFrame();
  ASSERT_FALSE(gear->m_MeshRenderers.empty());
  const Engine::Drawable& ball = *gear->m_MeshRenderers.front().Get();
  EXPECT_EQ(ball.m_EmissionColor, gear->m_Color * parameters.m_ColorIntensity);
  EXPECT_NE(ball.m_Color, gear->m_Color);
  // A reference into the live remote data, so the change applies to the SetColor call that
  // follows. Until then only the emission carries the gear's colour, and the base colour stays
  // different.
  parameters.m_CurveInnerColor = true;
  gear->SetColor();
  EXPECT_EQ(ball.m_Color, gear->m_Color);
}

TEST_F(GearTest, IndexIsThePositionInTheMapsGearList) {
  Gear* first = Put(Slot(1, 1), 1);
  Gear* second = Put(Slot(2, 1), 1);
  EXPECT_EQ(first->GetIndex(), 0);
  EXPECT_EQ(second->GetIndex(), 1);
  Grid().RemoveGear(first);
  // Removing an earlier gear moves the later ones down, so an index is a current position and not
  // a lasting identity. A gear no longer in the list reports -1.
  EXPECT_EQ(second->GetIndex(), 0);
  EXPECT_EQ(first->GetIndex(), -1);
}

}  // namespace
