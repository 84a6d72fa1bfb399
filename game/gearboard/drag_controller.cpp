/*
 * Turns touch gestures into picking up, carrying and dropping one gear at a time. A drag start
 * fills m_DraggingGear, each drag moves that gear and casts a ray behind it to remember in
 * m_DestinationObject what lies there, and the touch-up merges, swaps or places by that memory
 * before the gear glides to its slot. The press effect runs beside this on the finger down and up
 * events and changes only the wheel's scale.
 */
#include "game/gearboard/drag_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/drawable.h"
#include "engine/tween/tween_service.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/drag_lock.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/gear_template.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Game {

namespace {
constexpr float kLiftSeconds = 0.15F;
constexpr float kPressSeconds = 0.06F;

}  // namespace

void DragController::OnEnable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  m_FingerDownId = input.FingerDown().Connect(this, [this](const Engine::Finger& _finger) { OnFingerDown(_finger); });
  m_FingerUpId = input.FingerUp().Connect(this, [this](const Engine::Finger& _finger) { OnFingerUp(_finger); });
  m_DragStartId = input.DragStart().Connect(this, [this](const Engine::Finger& _finger) { OnDragStart(_finger); });
  m_DragId = input.Drag().Connect(this, [this](const Engine::Finger& _finger) { OnDrag(_finger); });
  m_TouchUpId = input.TouchUp().Connect(this, [this](const Engine::Finger& _finger) { OnTouchUp(_finger); });
}

void DragController::OnDisable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  input.FingerDown().Disconnect(m_FingerDownId);
  input.FingerUp().Disconnect(m_FingerUpId);
  input.DragStart().Disconnect(m_DragStartId);
  input.Drag().Disconnect(m_DragId);
  input.TouchUp().Disconnect(m_TouchUpId);
}

// Only the height of the lift comes from the parameters; x and z keep the values set on the
// component.
void DragController::OnStart() { m_Offset.y = BoardContext::Parameters().m_DraggOffsetY; }

Gear* DragController::Pickable(const Engine::Finger& _finger) const {
  Engine::SceneObject* picked = _finger.m_PickedObject.Get();
  if (_finger.m_IsOverInterface || picked == nullptr || m_DraggingGear) return nullptr;
  // One lock that claims the object is enough to refuse it, whatever the others answer.
  for (const DragLock* lock : GetWorld().FindAllOfType<DragLock>())
    if (lock->IsDragLocked(*picked)) return nullptr;
  return picked->GetComponent<Gear>();
}

// The wheel grows, not the gear's root: the root's scale is the carry rule's to read.
void DragController::Press(Gear* _gear) {
  // A null gear only releases the pressed one. Pressing the same gear again returns early, so its
  // tween is not started twice.
  Gear* pressed = m_PressedGear.Get();
  if (pressed == _gear) return;
  auto& tweens = Engine::TweenService::Of(GetWorld());
  if (pressed != nullptr)
    if (Engine::SceneObject* wheel = pressed->m_DirectionObject.Get())
      tweens.Scale(*wheel, glm::vec3(1.0F), kPressSeconds).SetLink(*pressed);
  m_PressedGear = _gear;
  if (_gear != nullptr)
    if (Engine::SceneObject* wheel = _gear->m_DirectionObject.Get())
      tweens.Scale(*wheel, glm::vec3(kPressScale), kPressSeconds).SetLink(*_gear);
}

// The lift is added to each drawable's own order, so the gear's parts keep their order among
// themselves. The drop has to pass the exact negative: an order of 3 goes to 1003 and back to 3.
void DragController::RaiseDrawOrder(Gear& _gear, int _lift) {
  std::vector<Engine::Drawable*> drawables;
  _gear.GetObject().GetComponentsInChildren<Engine::Drawable>(drawables, true);
  for (Engine::Drawable* drawable : drawables) drawable->m_SortingOrder += _lift;
}

void DragController::OnFingerDown(const Engine::Finger& _finger) {
  if (_finger.m_Index == 0) Press(Pickable(_finger));
}

void DragController::OnFingerUp(const Engine::Finger& _finger) {
  if (_finger.m_Index == 0) Press(nullptr);
}

void DragController::OnDragStart(const Engine::Finger& _finger) {
  // A second finger that starts a drag while a gear is carried changes nothing.
  if (m_DraggingGear) return;
  Gear* gear = Pickable(_finger);
  m_DraggingGear = gear;
  if (gear == nullptr) return;
  RaiseDrawOrder(*gear, kCarriedOrderLift);
  // Remembered apart from m_DraggingGear, so that ResetDragging lowers exactly the gear that was
  // raised here.
  m_RaisedGear = gear;
  m_CarriedByMouse = _finger.m_IsMouse;
  auto& tweens = Engine::TweenService::Of(GetWorld());
  // The glide of its last placement would pull the gear back to the board under the finger.
  tweens.Kill(gear->GetObject());
  // Only a gear shown larger than 1 shrinks for the carry; at exactly 1 it keeps its size.
  if (gear->GetTransform().GetLossyScale().x > 1.0F)
    tweens.Scale(gear->GetObject(), glm::vec3(0.5F), kLiftSeconds).SetLink(*gear);
}

void DragController::OnDrag(const Engine::Finger& _finger) {
  Gear* gear = m_DraggingGear.Get();
  if (gear == nullptr) return;
  Engine::Transform& transform = gear->GetTransform();
  // The lift keeps a finger from hiding the gear; a mouse pointer hides nothing, so the gear sits
  // under it and lands where it points.
  glm::vec3 offset = m_Offset;
  if (m_CarriedByMouse) offset.y = 0.0F;
  transform.SetPosition(BoardCamera::ScreenToWorld(_finger.m_ScreenPosition, kCarryDepth) + offset);
  // The old highlight goes before the new ray is cast, so leaving a slot clears it even when the
  // ray then finds nothing.
  if (BaseGridSlot* last = m_LastHittedSlot.Get()) last->HideHighlight();

  // The ray runs from the carry depth towards the board along positive z. Gears lie in front of
  // their slots, so an occupied slot answers with its gear.
  const auto hit = Engine::PhysicsWorld::Of(GetWorld())
                       .Raycast(transform.GetPosition(), {0.0F, 0.0F, 1.0F}, Engine::PhysicsWorld::kMaxCastDistance,
                                m_InteractionLayers);
  Engine::SceneObject* object = hit ? hit->GetObject() : nullptr;
  if (object == nullptr) {
    // Forgetting the destination here makes a drop off the board leave the gear in its old slot.
    m_DestinationObject.Reset();
    return;
  }
  // A hit on the carried gear's own body keeps the earlier destination, so the gear does not
  // become its own target.
  if (object != &gear->GetObject()) m_DestinationObject = object;
  BaseGridSlot* slot = object->GetComponent<BaseGridSlot>();
  m_LastHittedSlot = slot;
  if (slot != nullptr) {
    slot->ShowHighlight();
    return;
  }
  // Over another gear its slot shows what the drop does: a merge in its own colour, a swap as a move.
  Gear* other = object->GetComponent<Gear>();
  BaseGridSlot* under = other != nullptr && other != gear ? other->m_PlacedSlot.Get() : nullptr;
  if (under == nullptr) return;
  m_LastHittedSlot = under;
  // Equal gears without an m_NextGear have nothing to merge into, so they get the plain highlight.
  if (other->m_Id == gear->m_Id && other->m_NextGear)
    under->ShowMergeHighlight();
  else
    under->ShowHighlight();
}

void DragController::OnTouchUp(const Engine::Finger& _finger) {
  Gear* carried = m_DraggingGear.Get();
  if (carried == nullptr) return;
  // A cancelled touch (the window lost its focus) was let go nowhere: the gear goes back.
  Engine::SceneObject* destination = _finger.m_IsCancelled ? nullptr : m_DestinationObject.Get();
  if (destination != nullptr) {
    if (Gear* other = destination->GetComponent<Gear>()) {
      if (Grid* grid = MapController::FindActiveGrid()) {
        if (carried->m_Id == other->m_Id)
          grid->MergeGears(carried, other);
        else
          grid->ChangeGears(carried, other);
      }
    } else if (BaseGridSlot* slot = destination->GetComponent<BaseGridSlot>(); slot && slot->IsCanBePlaced()) {
      // A slot that refuses the gear is passed over, and the gear keeps the slot it had.
      slot->Place(*carried);
    }
  }
  // Runs whatever the drop did: m_PlacedSlot now names the slot to glide to, the old one when
  // nothing took the gear.
  carried->ResetPlacement();
  ResetDragging();
}

void DragController::ResetDragging() {
  // The order is lowered while m_RaisedGear still points at the gear, so this has to come before
  // the resets.
  if (Gear* raised = m_RaisedGear.Get()) RaiseDrawOrder(*raised, -kCarriedOrderLift);
  m_RaisedGear.Reset();
  m_DraggingGear.Reset();
  m_DestinationObject.Reset();
  if (BaseGridSlot* last = m_LastHittedSlot.Get()) last->HideHighlight();
}

}  // namespace Zarvo::Game
