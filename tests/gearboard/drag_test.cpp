/*
 * Drives the drag controller with pointer events on a 4 by 3 board with three merge slots, and
 * checks where gears end up, what the slots' save records hold and which board events were raised
 * in which order. Most tests put gears straight into slots, step a frame, then press, move and
 * release. The listeners set up by the fixture append to one shared list, which a test clears just
 * before the gesture so that it holds the drop's own events. Some effects come at once and others
 * a frame or a glide later, so the point at which a test steps time is part of what it checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/gearboard/drag_controller.h"
#include "engine/render/drawable.h"
#include "game/gearboard/drag_lock.h"
#include "game/gearboard/gear_template.h"
#include "tests/gearboard/board_fixture.h"

using Zarvo::Game::BaseGridSlot;
using Zarvo::Game::DragController;
using Zarvo::Game::Gear;
using Zarvo::Testing::BoardFixture;
namespace Events = Zarvo::Events;
namespace Managers = Zarvo::Managers;

namespace {

// The board's events and the slot each names.
struct Heard {
  std::string m_Event;
  // Empty when the event's payload names no slot, as with MergeGears.
  std::string m_Slot;
};

struct DragTest : BoardFixture {
  DragController* drag = nullptr;
  std::vector<Heard> heard;

  // The order matters: the map has to exist before it is activated, and the listeners come last so
  // that events raised while the board is being set up are not recorded.
  void SetUp() override {
    BoardFixture::SetUp();
    AddCamera();
    BuildMap(Rectangle(4, 3));
    Zarvo::Game::GearBoardBuilder::BuildControls(*level);
    drag = level->GetComponentInChildren<DragController>();
    ActivateAndStart();
    // The listeners have no owner object, so the running id gives them different identities: 1, 2
    // and 3.
    std::uintptr_t id = 0;
    for (std::string_view name : {Events::PlacedSlot, Events::EmptyItSlot, Events::MergeGears})
      Managers::EventManager::StartListening(
          name, Managers::EventListener::Of(nullptr, ++id, [this, name](const Managers::EventPayload& _payload) {
            const auto* slot = Managers::GetObject<BaseGridSlot>(_payload, std::string(Events::Keys::Slot));
            heard.push_back({std::string(name), slot ? slot->m_Id : std::string()});
          }));
  }
  Gear* InMerge(int _index, int _level) { return Put(&MergeSlot(_index), _level); }
  // A new level 2 gear in the first merge slot, carried over slot (1, 1) and not let go yet.
  Gear* CarryOverSlotOneOne() {
    // The gesture is left open on return: the caller has to end it with a release or a cancel.
    Gear* gear = InMerge(0, 2);
    tw.StepFrame();
    using Kind = Engine::PointerEvent::Kind;
    Pointer(Kind::Down, gear->GetTransform().GetPosition());
    Pointer(Kind::Move, gear->GetTransform().GetPosition() + glm::vec3(0.3F, 0.3F, 0.0F));
    // A touch carries the gear one unit above the finger, so the pointer goes one unit below the
    // slot to bring the gear over it.
    Pointer(Kind::Move, At(Slot(1, 1)) - glm::vec3(0.0F, 1.0F, 0.0F));
    return gear;
  }
  // Drops settle: the glide back takes 0.15 s, the re-synchronisation 0.25 s.
  void Glide() { tw.StepSeconds(0.3); }
  // One string for each event, in the order heard, so a single vector comparison checks the
  // events, their slots, their order and that nothing else was raised.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.m_Event + " " + h.m_Slot);
    return names;
  }
};

TEST_F(DragTest, AGearDroppedOnAnEmptySlotMovesThereAndItsOldSlotEmptiesAFrameLater) {
  Gear* gear = CarryOverSlotOneOne();
  using Kind = Engine::PointerEvent::Kind;
  heard.clear();
  // Calling the handler directly, with no frame stepped, exposes the moment when the new slot
  // already holds the gear while the old one has not updated yet. A release through the pointer
  // helper would not show that moment reliably.
  drag->OnTouchUp(Engine::Finger{});  // the release, between two frames
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), gear);
  EXPECT_EQ(Names(), std::vector<std::string>{"PlacedSlot Slot_1_1"}) << "placed at once";
  EXPECT_EQ(MergeSlot(0).m_SubState, BaseGridSlot::SubState::Full) << "the old slot notices on its next update";
  tw.StepFrame();
  EXPECT_EQ(Names(), (std::vector<std::string>{"PlacedSlot Slot_1_1", "EmptyItSlot Slot_M1"}));
  EXPECT_EQ(MergeSlot(0).m_SubState, BaseGridSlot::SubState::Empty);
  // The gesture input still holds its touch down, since the handler was called past it; this ends
  // that touch.
  Pointer(Kind::Up, At(Slot(1, 1)));
  Glide();
  // A gear is a child of its slot's container, so a local position of zero means it sits exactly
  // in the slot.
  EXPECT_EQ(gear->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
  EXPECT_EQ(gear->m_State, Gear::State::Placed);
  EXPECT_EQ(Slot(1, 1)->GetLocalData()->m_PlacementItemId, "Gear_2");
  EXPECT_TRUE(MergeSlot(0).GetLocalData()->m_PlacementItemId.empty());
}

// The window losing its focus ends the touch cancelled: the carried gear glides back home.
TEST_F(DragTest, AGearCarriedWhenTheWindowLosesItsFocusGoesBack) {
  Gear* gear = CarryOverSlotOneOne();
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  // The event is handed straight to the gesture input, so no real window has to lose its focus.
  Engine::GestureInput::Of(tw.World()).HandleSdlEvent(focus);
  Glide();
  EXPECT_EQ(MergeSlot(0).m_PlacedGear.Get(), gear);
  // The gear hung over an empty, unlocked slot that would have taken it, so a cancel must not
  // count as a drop.
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), nullptr);
  EXPECT_EQ(gear->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
  EXPECT_EQ(gear->m_State, Gear::State::Placed);
}

TEST_F(DragTest, EqualGearsMergeIntoTheNextLevelInTheTargetsSlot) {
  // Weak handles: the merge destroys both gears within the frame of the drop.
  const Engine::Ref<Gear> carried = InMerge(0, 1);
  const Engine::Ref<Gear> target = InMerge(1, 1);
  tw.StepFrame();
  heard.clear();
  Drag(*carried.Get(), {At(&MergeSlot(1))});
  // The placement on the target is announced before the merge. MergeGears carries no slot, hence
  // the trailing space in its string.
  EXPECT_EQ(Names(), (std::vector<std::string>{"PlacedSlot Slot_M2", "MergeGears "}))
      << "the carried gear is destroyed at the end of the frame, so its slot is full until the next";
  // The result is a new gear, so it has to be fetched from the slot; neither of the two old
  // handles leads to it.
  Gear* merged = MergeSlot(1).m_PlacedGear.Get();
  ASSERT_NE(merged, nullptr);
  EXPECT_EQ(merged->m_Level, 2);
  EXPECT_FALSE(carried) << "the carried gear is gone";
  EXPECT_FALSE(target) << "the target gear is gone";
  tw.StepFrame();
  EXPECT_EQ(Names().back(), "EmptyItSlot Slot_M1");
  // Two gears went in and one came out: the grid's list must have dropped both old entries and
  // gained the merged one.
  ASSERT_EQ(Grid().m_Gears.size(), 1U);
  EXPECT_EQ(Grid().m_Gears[0].Get(), merged);
}

TEST_F(DragTest, DifferentGearsSwapSlots) {
  Gear* onBoard = Put(Slot(1, 1), 2);
  // Level 3 against level 2: unequal gears cannot merge, so the drop becomes a swap.
  Gear* carried = InMerge(0, 3);
  tw.StepFrame();
  heard.clear();
  Drag(*carried, {At(Slot(1, 1))});
  Glide();
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), carried);
  EXPECT_EQ(MergeSlot(0).m_PlacedGear.Get(), onBoard);
  EXPECT_EQ(onBoard->GetObject().GetParent(), MergeSlot(0).m_PlacementContainer.Get());
  // The displaced gear is placed in the carried gear's old slot first, then the carried gear in
  // the target. The old slot is full again before its next update, so it never reports itself
  // empty.
  EXPECT_EQ(Names(), (std::vector<std::string>{"PlacedSlot Slot_M1", "PlacedSlot Slot_1_1"}))
      << "two placements and no emptying";
  EXPECT_EQ(Slot(1, 1)->GetLocalData()->m_PlacementItemId, "Gear_3");
  EXPECT_EQ(MergeSlot(0).GetLocalData()->m_PlacementItemId, "Gear_2");
}

TEST_F(DragTest, RefusedDropsSendTheGearBackAndChangeNothing) {
  Slot(4, 3)->SetState(BaseGridSlot::State::Locked);
  Slot(3, 3)->SetState(BaseGridSlot::State::Hide);
  // Template indices start at 0, so the last one is Count - 1, the highest level of the pack.
  auto* top = Zarvo::Game::GearPacks::TemplateAt(ActiveMap().m_GearPackList.get(),
                                                 Zarvo::Game::GearPacks::Count(ActiveMap().m_GearPackList.get()) - 1);
  Slot(2, 2)->SetState(BaseGridSlot::State::Unlocked);
  Slot(2, 2)->CreateAndPlace(top->GetId());
  Gear* topGear = Slot(2, 2)->m_PlacedGear.Get();
  const std::vector<std::pair<const char*, glm::vec3>> drops{
      {"its own slot", At(Slot(1, 1))},
      {"a locked slot", At(Slot(4, 3))},
      {"a hidden slot", At(Slot(3, 3))},
      {"empty space", {-6.0F, 3.0F, 0.0F}},
  };
  // Level 4 goes into the slot that the first drop names as its own. The same gear serves all four
  // drops, which works because each refusal must leave it where it was.
  Gear* gear = Put(Slot(1, 1), 4);
  tw.StepFrame();
  for (const auto& [what, where] : drops) {
    SCOPED_TRACE(what);
    heard.clear();
    Drag(*gear, {where});
    Glide();
    EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), gear);
    EXPECT_EQ(gear->GetTransform().GetLocalPosition(), glm::vec3(0.0F));
    // Going back home is not a new placement, so not even PlacedSlot may be raised.
    EXPECT_TRUE(heard.empty());
  }
  // An equal gear of the top level cannot merge.
  Slot(1, 2)->SetState(BaseGridSlot::State::Unlocked);
  Slot(1, 2)->CreateAndPlace(top->GetId());
  Gear* other = Slot(1, 2)->m_PlacedGear.Get();
  tw.StepFrame();
  heard.clear();
  Drag(*other, {At(Slot(2, 2))});
  Glide();
  EXPECT_EQ(Slot(2, 2)->m_PlacedGear.Get(), topGear);
  EXPECT_EQ(Slot(1, 2)->m_PlacedGear.Get(), other);
  // Destruction is deferred to the end of a frame, so a gear can still sit in its slot while
  // already doomed; the flag rules that out. Two equal top gears must not swap either.
  EXPECT_FALSE(other->GetObject().IsPendingDestroy());
  EXPECT_TRUE(heard.empty());
}

TEST_F(DragTest, TheHighlightFollowsTheCarriedGearAndGoesAtTheDrop) {
  Gear* gear = InMerge(0, 1);
  Slot(2, 1)->SetState(BaseGridSlot::State::Locked);
  tw.StepFrame();
  using Kind = Engine::PointerEvent::Kind;
  // Taken off each slot position to make up for the touch lift, so that the gear and not the
  // finger is over the slot.
  const glm::vec3 offset(0.0F, 1.0F, 0.0F);
  auto lit = [&](float _x, float _y) { return Slot(_x, _y)->m_HighlightObject->IsActiveSelf(); };
  Pointer(Kind::Down, gear->GetTransform().GetPosition());
  Pointer(Kind::Move, gear->GetTransform().GetPosition() + glm::vec3(0.3F, 0.3F, 0.0F));
  Pointer(Kind::Move, At(Slot(1, 1)) - offset);
  EXPECT_TRUE(lit(1, 1));
  Pointer(Kind::Move, At(Slot(2, 1)) - offset);
  EXPECT_FALSE(lit(1, 1));
  EXPECT_FALSE(lit(2, 1)) << "a locked slot shows no highlight";
  Pointer(Kind::Move, At(Slot(3, 1)) - offset);
  EXPECT_TRUE(lit(3, 1));
  Pointer(Kind::Up, At(Slot(3, 1)) - offset);
  // Checked without waiting for the glide: the highlight goes with the release itself.
  EXPECT_FALSE(lit(3, 1));
  EXPECT_EQ(Slot(3, 1)->m_PlacedGear.Get(), gear);
}

// Holds the gears of one name, as a tutorial step that keeps a gear in its slot does.
class NameLock : public Engine::Component, public Zarvo::Game::DragLock {
 public:
  std::string m_Name;
  // The whole name has to match, so gears that differ in their suffix alone are locked separately.
  bool IsDragLocked(const Engine::SceneObject& _object) const override { return _object.GetName() == m_Name; }
};

TEST_F(DragTest, TheGridsSecondAddedGearDragsLikeAnyOtherUnlessALockHoldsIt) {
  auto* upgrades = Zarvo::IncrementalIdle::IncrementalManager::Instance();
  // Raising the upgrade event directly adds a gear without paying for it. Two calls fill merge
  // slots 0 and 1.
  upgrades->onPropertyUpgraded.Invoke("Add", {50, 1.0F});
  upgrades->onPropertyUpgraded.Invoke("Add", {50, 1.0F});
  Gear* first = MergeSlot(0).m_PlacedGear.Get();
  Gear* second = MergeSlot(1).m_PlacedGear.Get();
  // The lock goes by name, so the test first makes sure of the name the second added gear gets.
  ASSERT_EQ(second->GetObject().GetName(), "Circle_1(Clone)_1");
  ASSERT_FALSE(Save().m_Data.m_isTutorialCompleted);
  tw.StepFrame();
  auto& lock = tw.Create("Lock").AddComponent<NameLock>();
  lock.m_Name = second->GetObject().GetName();
  Drag(*second, {At(Slot(1, 1))});
  Glide();
  EXPECT_EQ(MergeSlot(1).m_PlacedGear.Get(), second) << "held";
  Drag(*first, {At(Slot(1, 1))});
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), first) << "other gears move";
  Glide();
  lock.GetObject().Destroy();
  // The lock's object goes at the end of a frame, so one has to pass before the gear is free.
  tw.StepFrame();
  Drag(*second, {At(Slot(2, 1))});
  EXPECT_EQ(Slot(2, 1)->m_PlacedGear.Get(), second) << "without a lock, before the tutorial too";
}

// The pointer lets go exactly over a slot: a mouse drops the gear there, lift or no lift; a touch
// carries it the lift above the finger (where the finger would not hide it).
TEST_F(DragTest, AMouseDropLandsUnderThePointerWhateverTheTouchLift) {
  struct Case {
    const char* m_Name;
    bool m_Mouse;
    float m_Lift;
    glm::vec2 m_Lands;
  };
  const Case cases[] = {
      {"mouse, lift 1", true, 1.0F, {2, 2}},
      {"mouse, no lift", true, 0.0F, {2, 2}},
      {"touch, no lift", false, 0.0F, {2, 2}},
      {"touch, lift 1", false, 1.0F, {2, 3}},
  };
  using Kind = Engine::PointerEvent::Kind;
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m_Name);
    // Each case gets a new gear: the slots run 0, 1, 2, 0 and the levels 1, 2, 3, 4.
    Gear* gear = InMerge(index % 3, 1 + index);
    ++index;
    tw.StepFrame();
    drag->m_Offset.y = c.m_Lift;
    finger.UseMouse(c.m_Mouse);
    // Slightly off the centre, so a drop has to find the slot around the point and not depend on
    // an exact hit.
    const glm::vec3 target = At(Slot(2, 2)) + glm::vec3(0.1F, -0.1F, 0.0F);
    Pointer(Kind::Down, gear->GetTransform().GetPosition());
    Pointer(Kind::Move, gear->GetTransform().GetPosition() + glm::vec3(0.3F, 0.3F, 0.0F));
    Pointer(Kind::Move, target);
    Pointer(Kind::Up, target);
    Glide();
    // With the pointer on row 2, a touch lift of 1 lands the gear on row 3, while a mouse with the
    // same lift stays on row 2.
    EXPECT_EQ(gear->m_PlacedSlot.Get(), Slot(c.m_Lands.x, c.m_Lands.y));
    // Cleared for the next case.
    if (BaseGridSlot* slot = gear->m_PlacedSlot.Get()) slot->EmptyIt();
    // The slot is emptied before its gear is removed, and the frame lets the removal finish. Three
    // cases land in slot (2, 2); a gear left there would turn the next drop into a swap.
    Grid().RemoveGear(gear);
    tw.StepFrame();
  }
}

// Over an empty slot the move highlight, over an equal gear the merge highlight on its slot, over
// a different gear the move highlight again (a swap); nothing lit after the drop.
TEST_F(DragTest, TheTargetSlotShowsWhetherTheDropMovesOrMerges) {
  Gear* carried = InMerge(0, 1);
  Put(Slot(2, 1), 1);
  Put(Slot(3, 1), 2);
  tw.StepFrame();
  // A mouse carries the gear without the lift, so the slot positions below need no offset.
  finger.UseMouse(true);
  using Kind = Engine::PointerEvent::Kind;
  // First the move highlight, then the merge highlight; a slot shows at most one of them in the
  // states checked here.
  auto lit = [&](float _x, float _y) {
    const BaseGridSlot* slot = Slot(_x, _y);
    return std::pair(slot->m_HighlightObject->IsActiveSelf(), slot->m_MergeHighlightObject->IsActiveSelf());
  };
  Pointer(Kind::Down, carried->GetTransform().GetPosition());
  Pointer(Kind::Move, carried->GetTransform().GetPosition() + glm::vec3(0.3F, 0.3F, 0.0F));
  Pointer(Kind::Move, At(Slot(1, 1)));
  EXPECT_EQ(lit(1, 1), std::pair(true, false)) << "a move";
  Pointer(Kind::Move, At(Slot(2, 1)));
  EXPECT_EQ(lit(1, 1), std::pair(false, false));
  EXPECT_EQ(lit(2, 1), std::pair(false, true)) << "a merge";
  Pointer(Kind::Move, At(Slot(3, 1)));
  EXPECT_EQ(lit(2, 1), std::pair(false, false));
  EXPECT_EQ(lit(3, 1), std::pair(true, false)) << "a swap";
  // Back from the swap target to the equal gear, so the release is a merge and the merge highlight
  // is lit again just before it has to go out.
  Pointer(Kind::Move, At(Slot(2, 1)));
  Pointer(Kind::Up, At(Slot(2, 1)));
  Glide();
  for (float x : {1.0F, 2.0F, 3.0F}) EXPECT_EQ(lit(x, 1), std::pair(false, false)) << x;
  ASSERT_TRUE(Slot(2, 1)->m_PlacedGear);
  EXPECT_EQ(Slot(2, 1)->m_PlacedGear->m_Level, 2);
}

// A press lifts the gear's wheel at once; the carried gear is drawn over every board piece until
// it is dropped, and a press that never drags puts the wheel back.
TEST_F(DragTest, APressLiftsTheGearAndACarriedGearDrawsOverTheBoard) {
  Gear* gear = InMerge(0, 1);
  tw.StepFrame();
  using Kind = Engine::PointerEvent::Kind;
  auto wheel = [&] { return gear->m_DirectionObject->GetTransform().GetLocalScale().x; };
  // The lowest order among the gear's drawables: if that one has been lifted far enough, so have
  // the others. With no drawables it would return the large starting value.
  auto lowestOrder = [&] {
    std::vector<Engine::Drawable*> drawables;
    gear->GetObject().GetComponentsInChildren<Engine::Drawable>(drawables, true);
    int lowest = 1 << 30;
    for (const auto* d : drawables) lowest = std::min(lowest, d->m_SortingOrder);
    return lowest;
  };
  const int resting = lowestOrder();
  Pointer(Kind::Down, gear->GetTransform().GetPosition());
  // The wheel reaches its pressed size over a short time, so the scale is read after a tenth of a
  // second.
  tw.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(wheel(), DragController::kPressScale);
  Pointer(Kind::Up, gear->GetTransform().GetPosition());
  tw.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(wheel(), 1.0F) << "a tap puts it down again";

  Pointer(Kind::Down, gear->GetTransform().GetPosition());
  Pointer(Kind::Move, At(Slot(1, 1)) - glm::vec3(0.0F, 1.0F, 0.0F));
  // Read while the gear is still held; after the drop the order has to return to exactly its
  // resting value, or repeated drags would push the gear ever higher.
  EXPECT_GE(lowestOrder(), resting + DragController::kCarriedOrderLift) << "over panels, numbers and popups";
  Pointer(Kind::Up, At(Slot(1, 1)) - glm::vec3(0.0F, 1.0F, 0.0F));
  Glide();
  EXPECT_EQ(lowestOrder(), resting);
  EXPECT_FLOAT_EQ(wheel(), 1.0F);
  EXPECT_EQ(Slot(1, 1)->m_PlacedGear.Get(), gear);
}

}  // namespace
