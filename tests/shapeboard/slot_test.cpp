/*
 * Follows board slots through their states: bought with coins, offered for a video, asked for a
 * state they already have, or changed while a rival is shown. The fixture listens for unlock
 * events during the whole test and drops those of the restore, so the list holds only what the
 * test caused. Purchases go through the price tag in the slot's for-sale look, and their results
 * are read from the slot, its save record, the coins and the camera's target group. In the save
 * record 2 stands for a slot for sale and 3 for an unlocked one.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_object.h"
#include "game/core/game_events.h"
#include "game/shapeboard/locked_and_for_sale_state.h"
#include "game/shapeboard/shape_modifier.h"
#include "tests/shapeboard/shape_board_fixture.h"

namespace Zarvo::Testing {
namespace {

struct SlotFixture : ShapeBoardFixture {
  // Entry 2 of the state properties is the for-sale look, the same index that the save record uses
  // for that state. The tag is found even while another look is shown, but the slot must have this
  // entry with at least one item.
  Game::LockedAndForSaleState& Tag(const std::string& _slot) {
    Engine::SceneObject* look = Slot(_slot)->m_StateProperties[2].m_ActiveItems.front().Get();
    return *look->FindChild("PriceTag")->GetComponent<Game::LockedAndForSaleState>();
  }
  // Gives the index of the first active look, or -1 if none is active. The tests expect 0 when the
  // coins cover the price, 1 when they don't and 2 for a video slot.
  int ShownLook(const std::string& _slot) {
    auto& tag = Tag(_slot);
    for (std::size_t i = 0; i < tag.m_States.size(); ++i)
      if (tag.m_States[i]->IsActiveSelf()) return static_cast<int>(i);
    return -1;
  }
  std::vector<std::string> unlocked;
  Managers::EventListener listener = Managers::EventListener::Of(nullptr, 2, [this](const Managers::EventPayload& _payload) {
    if (auto* slot = Managers::GetObject<Game::BaseSlot>(_payload, std::string(Events::Keys::Slot))) unlocked.push_back(slot->m_Id);
  });
  // The base set-up has to run first, since it creates the event manager that the listener
  // registers with.
  void SetUp() override {
    ShapeBoardFixture::SetUp();
    Managers::EventManager::StartListening(Events::SlotStateUnlock, listener);
  }
  // The restore announces the slots that were open; the tests look at what follows.
  void Build() {
    // Called without an argument, so a new save's free shape is taken away and the merge slot
    // starts empty.
    ShapeBoardFixture::Build();
    unlocked.clear();
  }
  // The listener's callback holds a pointer to this fixture, so it is taken off the bus before the
  // fixture goes away.
  void TearDown() override { Managers::EventManager::StopListening(Events::SlotStateUnlock, listener); }
};

TEST_F(SlotFixture, TheCoinUnlockAt249And250WithItsCascadeAndTransaction) {
  Build();
  ASSERT_EQ(Slot("Slot_X21")->m_State, State::LockedAndForSale);
  ASSERT_EQ(Slot("Slot_X21")->GetSlotPropertyRemoteData()->m_UnlockCost, 250);
  // Coins returns a reference into the save, so this sets the balance without recording a
  // transaction. The frame after it lets the tag choose its look for the new balance.
  Coins() = 249;
  tw.StepFrame();
  EXPECT_EQ(ShownLook("Slot_X21"), 1);
  EXPECT_EQ(Tag("Slot_X21").m_CostTexts.front()->GetText(), "250");
  Tag("Slot_X21").BtnValidUnlock();
  EXPECT_EQ(Slot("Slot_X21")->m_State, State::LockedAndForSale);
  EXPECT_EQ(Coins(), 249);

  Coins() = 250;
  tw.StepFrame();
  EXPECT_EQ(ShownLook("Slot_X21"), 0);
  Tag("Slot_X21").BtnValidUnlock();
  EXPECT_EQ(Slot("Slot_X21")->m_State, State::Unlocked);
  EXPECT_EQ(Slot("Slot_X21")->GetSlotPropertyLocalData()->m_State, 3);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Transactions().back(), (std::pair<std::int64_t, std::string>{-250, "Slot Unlock Button"}));
  // Its next slots: locked ones shown, the others for sale; an unlocked one stays as it is.
  EXPECT_EQ(Slot("Slot_X31")->m_State, State::LockedAndForSale);
  EXPECT_EQ(Slot("Slot_X22")->m_State, State::LockedAndForSale);
  EXPECT_EQ(Slot("Slot_X32")->m_State, State::Locked);
  EXPECT_EQ(Slot("Slot_X31")->GetSlotPropertyLocalData()->m_State, 2);
  // Slots that the cascade only puts up for sale or shows as locked raise no unlock event.
  EXPECT_EQ(unlocked, (std::vector<std::string>{"Slot_X21"}));
  // FindMember gives a negative index for an object outside the group, so this says that the
  // camera now frames the new slot.
  EXPECT_GE(manager->m_CameraTargetGroup->FindMember(Slot("Slot_X21")->GetObject()), 0);
  // Its column's main slot is usable from the next frame.
  EXPECT_EQ(Slot("Slot_H2")->m_State, State::Hide);
  tw.StepFrame();
  EXPECT_EQ(Slot("Slot_H2")->m_State, State::Unlocked);
  // A second press takes nothing.
  Coins() = 1000;
  Tag("Slot_X21").BtnValidUnlock();
  EXPECT_EQ(Coins(), 1000);
}

TEST_F(SlotFixture, AVideoUnlockSlotShowsTheFreeLookWhateverTheBalance) {
  Build();
  ASSERT_EQ(Slot("Slot_X12")->GetSlotPropertyRemoteData()->m_UnlockType, 1);
  // The larger balance comes last on purpose: the press after the loop happens with plenty of
  // coins, so a lack of money can't be what stops it.
  for (const std::int64_t coins : {0, 1000000}) {
    Coins() = coins;
    tw.StepFrame();
    EXPECT_EQ(ShownLook("Slot_X12"), 2) << coins;
  }
  // The coin button of a video slot takes nothing.
  Tag("Slot_X12").BtnValidUnlock();
  EXPECT_EQ(Slot("Slot_X12")->m_State, State::LockedAndForSale);
  EXPECT_EQ(Coins(), 1000000);
}

TEST_F(SlotFixture, ARequestForTheIndexASlotHasChangesNothing) {
  Build();
  Game::BaseSlot* slot = Slot("Slot_X22");
  slot->GetSlotPropertyLocalData()->m_State = 7;  // marks a write
  // A repeated write would replace the marker 7 with the slot's real index, so the surviving 7
  // shows that SetState returned before it touched the record.
  slot->SetState(slot->m_StateIndex, false);
  EXPECT_EQ(slot->GetSlotPropertyLocalData()->m_State, 7);
  EXPECT_TRUE(unlocked.empty());
  // An index without a description is ignored too.
  slot->SetState(9, false);
  EXPECT_EQ(slot->m_StateIndex, 1);
}

TEST_F(SlotFixture, InTheRivalViewSlotsWriteNothingAndRaiseNothing) {
  Build();
  manager->SetState(Managers::LevelManager::State::View);
  Game::BaseSlot* slot = Slot("Slot_X22");
  // The slot itself changes and its record keeps the 1, so the player's save can't pick up a state
  // that was set during a rival view.
  slot->SetState(3, false);
  EXPECT_EQ(slot->m_State, State::Unlocked);
  EXPECT_EQ(slot->GetSlotPropertyLocalData()->m_State, 1);
  EXPECT_TRUE(unlocked.empty());
  EXPECT_LT(manager->m_CameraTargetGroup->FindMember(slot->GetObject()), 0);
  Game::Shape_Main* shape = Put("Slot_M1", 2);
  ASSERT_NE(shape, nullptr);
  EXPECT_EQ(Slot("Slot_M1")->GetSlotPropertyLocalData()->m_PlacementItemId, "");
}

TEST_F(SlotFixture, APlacementOutsideOfPlayRaisesNoPlacedSlotAndAMergeSlotAppliesItsFactorsOnce) {
  Build();
  int placed = 0;
  // The callback refers to a local counter, so it must be taken off the bus before the test
  // returns.
  auto counter = Managers::EventListener::Of(nullptr, 3, [&](const Managers::EventPayload&) { ++placed; });
  Managers::EventManager::StartListening(Events::PlacedSlot, counter);
  auto* merge = dynamic_cast<Game::Slot_Merge*>(Slot("Slot_M1"));
  merge->m_Modifier->m_Income = 2.0F;
  Game::Shape_Main* shape = Put("Slot_M1", 2);
  EXPECT_EQ(placed, 0);
  EXPECT_FLOAT_EQ(shape->m_Property.m_Income, 6.0F);
  // The factor is changed after the placement. The income stays at 6.0 over the next frames, so
  // the merge slot used the factor it had when the shape was put on it.
  merge->m_Modifier->m_Income = 3.0F;
  tw.StepFrames(2);
  EXPECT_FLOAT_EQ(shape->m_Property.m_Income, 6.0F);
  // A main slot applies its factors every frame.
  auto* main = dynamic_cast<Game::Slot_Main*>(Slot("Slot_V1"));
  main->m_Modifier->m_Income = 1.5F;
  tw.StepFrame();
  EXPECT_FLOAT_EQ(ShapeOn("Slot_V1")->m_Property.m_Income, 1.5F);
  Managers::EventManager::StopListening(Events::PlacedSlot, counter);
}

TEST_F(SlotFixture, NextForSaleGoesToTheFirstInnerSlotNotUnlocked) {
  Build();
  // Slot_X21 is for sale after the build, so the locked state expected below is a real change made
  // by this call and not the state it started in.
  board->CheckNextForSaleSlot();
  // X11 is the only unlocked crossing: the second of the list becomes locked.
  EXPECT_EQ(Slot("Slot_X21")->m_State, State::Locked);
}

}  // namespace
}  // namespace Zarvo::Testing
