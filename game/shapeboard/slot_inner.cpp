#include "game/shapeboard/slot_inner.h"

#include "engine/camera/camera_target_group.h"
#include "engine/core/scene_object.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_main.h"
#include "game/shapeboard/slot_main.h"

namespace Zarvo::Game {

namespace {
// Null covers a missing slot, an empty one and a shape that isn't a Shape_Main, so callers need
// only one test.
Shape_Main* MainShapeOn(const Slot_Main* _slot) {
  return _slot != nullptr && _slot->m_SubState == BaseSlot::SubState::Full
             ? dynamic_cast<Shape_Main*>(_slot->m_PlacedShape.Get())
             : nullptr;
}
}  // namespace

void Slot_Inner::OnEnable() {
  if (Slot_Main* horizontal = m_HorizontalSlot.Get()) {
    // The ids are kept because OnDisable needs them to remove exactly these callbacks.
    m_HorizontalPlacedId = horizontal->m_OnPlaced.Add([this] { OnHorizontalPlaced(); }, this);
    m_HorizontalEmptyId = horizontal->m_OnEmpty.Add([this] { OnHorizontalEmpty(); }, this);
  }
  if (Slot_Main* vertical = m_VerticalSlot.Get()) {
    m_VerticalPlacedId = vertical->m_OnPlaced.Add([this] { OnVerticalPlaced(); }, this);
    m_VerticalEmptyId = vertical->m_OnEmpty.Add([this] { OnVerticalEmpty(); }, this);
  }
}

void Slot_Inner::OnDisable() {
  // Mirrors OnEnable; a slot that no longer exists is skipped.
  if (Slot_Main* horizontal = m_HorizontalSlot.Get()) {
    horizontal->m_OnPlaced.Remove(m_HorizontalPlacedId);
    horizontal->m_OnEmpty.Remove(m_HorizontalEmptyId);
  }
  if (Slot_Main* vertical = m_VerticalSlot.Get()) {
    vertical->m_OnPlaced.Remove(m_VerticalPlacedId);
    vertical->m_OnEmpty.Remove(m_VerticalEmptyId);
  }
}

void Slot_Inner::OnHorizontalPlaced() {
  if (m_SubState != SubState::Full) return;
  // Slot_Main fires this after its base placing, so the new shape can already be read from the
  // slot.
  if (auto* inner = dynamic_cast<Shape_Inner*>(m_PlacedShape.Get())) inner->m_HorizontalShape = MainShapeOn(m_HorizontalSlot.Get());
}

void Slot_Inner::OnHorizontalEmpty() {
  if (m_SubState != SubState::Full) return;
  if (auto* inner = dynamic_cast<Shape_Inner*>(m_PlacedShape.Get())) {
    // The link goes first, so the ball is reset with the crossing no longer complete.
    inner->m_HorizontalShape.Reset();
    inner->ResetBall();
  }
}

void Slot_Inner::OnVerticalPlaced() {
  if (m_SubState != SubState::Full) return;
  if (auto* inner = dynamic_cast<Shape_Inner*>(m_PlacedShape.Get())) inner->m_VerticalShape = MainShapeOn(m_VerticalSlot.Get());
}

void Slot_Inner::OnVerticalEmpty() {
  if (m_SubState != SubState::Full) return;
  if (auto* inner = dynamic_cast<Shape_Inner*>(m_PlacedShape.Get())) {
    inner->m_VerticalShape.Reset();
    inner->ResetBall();
  }
}

void Slot_Inner::SetState(int _index, bool _isStartCall) {
  BaseSlot::SetState(_index, _isStartCall);
  // Only an unlocked crossing joins the camera's targets, and only while InView() is false.
  if (ShapeBoardContext::InView() || m_State != State::Unlocked) return;
  if (Engine::CameraTargetGroup* group = ShapeBoardContext::CameraTargetGroup()) group->AddMember(GetObject(), 1.0F, 0.0F);
}

float Slot_Inner::PaymentIncome() const {
  if (m_State != State::Unlocked) return 0.0F;
  const Shape_Main* horizontal = MainShapeOn(m_HorizontalSlot.Get());
  const Shape_Main* vertical = MainShapeOn(m_VerticalSlot.Get());
  if (horizontal == nullptr || vertical == nullptr) return 0.0F;
  return Shape_Inner::CrossingIncome(*horizontal, *vertical);
}

void Slot_Inner::EarnCurrency() {
  if (m_State != State::Unlocked) return;
  // Same conditions as PaymentIncome, tested first so that an incomplete crossing makes no payment
  // of 0.
  if (MainShapeOn(m_HorizontalSlot.Get()) == nullptr || MainShapeOn(m_VerticalSlot.Get()) == nullptr) return;
  if (BaseShape* shape = m_PlacedShape.Get()) shape->EarnCurrency(PaymentIncome());
}

}  // namespace Zarvo::Game
