#include "game/gearboard/drag_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_service.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/drag_lock.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Game {

namespace {
constexpr float kLiftSeconds = 0.15F;

Grid* ActiveGrid() {
  const MapController* controller = MapController::Find();
  const Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
  return map != nullptr ? map->m_Grid.Get() : nullptr;
}
}  // namespace

void DragController::OnEnable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  m_DragStartId = input.DragStart().Connect(this, [this](const Engine::Finger& _finger) { OnDragStart(_finger); });
  m_DragId = input.Drag().Connect(this, [this](const Engine::Finger& _finger) { OnDrag(_finger); });
  m_TouchUpId = input.TouchUp().Connect(this, [this](const Engine::Finger& _finger) { OnTouchUp(_finger); });
}

void DragController::OnDisable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  input.DragStart().Disconnect(m_DragStartId);
  input.Drag().Disconnect(m_DragId);
  input.TouchUp().Disconnect(m_TouchUpId);
}

void DragController::OnStart() { m_Offset.y = BoardContext::Parameters().m_DraggOffsetY; }

void DragController::OnDragStart(const Engine::Finger& _finger) {
  Engine::SceneObject* picked = _finger.m_PickedObject.Get();
  if (_finger.m_IsOverInterface || picked == nullptr || m_DraggingGear) return;
  for (const DragLock* lock : GetWorld().FindAllOfType<DragLock>())
    if (lock->IsDragLocked(*picked)) return;
  Gear* gear = picked->GetComponent<Gear>();
  m_DraggingGear = gear;
  if (gear == nullptr) return;
  auto& tweens = Engine::TweenService::Of(GetWorld());
  // The glide of its last placement would pull the gear back to the board under the finger.
  tweens.Kill(gear->GetObject());
  if (gear->GetTransform().GetLossyScale().x > 1.0F)
    tweens.Scale(gear->GetObject(), glm::vec3(0.5F), kLiftSeconds).SetLink(*gear);
}

void DragController::OnDrag(const Engine::Finger& _finger) {
  Gear* gear = m_DraggingGear.Get();
  if (gear == nullptr) return;
  Engine::Transform& transform = gear->GetTransform();
  transform.SetPosition(BoardCamera::ScreenToWorld(_finger.m_ScreenPosition, kCarryDepth) + m_Offset);
  if (BaseGridSlot* last = m_LastHittedSlot.Get()) last->HideHighlight();

  const auto hit = Engine::PhysicsWorld::Of(GetWorld())
                       .Raycast(transform.GetPosition(), {0.0F, 0.0F, 1.0F}, Engine::PhysicsWorld::kMaxCastDistance,
                                m_InteractionLayers);
  Engine::SceneObject* object = hit ? hit->GetObject() : nullptr;
  if (object == nullptr) {
    m_DestinationObject.Reset();
    return;
  }
  if (object != &gear->GetObject()) m_DestinationObject = object;
  BaseGridSlot* slot = object->GetComponent<BaseGridSlot>();
  m_LastHittedSlot = slot;
  if (slot != nullptr) slot->ShowHighlight();
}

void DragController::OnTouchUp(const Engine::Finger& /*_finger*/) {
  Gear* carried = m_DraggingGear.Get();
  if (carried == nullptr) return;
  if (Engine::SceneObject* destination = m_DestinationObject.Get()) {
    if (Gear* other = destination->GetComponent<Gear>()) {
      if (Grid* grid = ActiveGrid()) {
        if (carried->m_Id == other->m_Id)
          grid->MergeGears(carried, other);
        else
          grid->ChangeGears(carried, other);
      }
    } else if (BaseGridSlot* slot = destination->GetComponent<BaseGridSlot>(); slot && slot->IsCanBePlaced()) {
      slot->Place(*carried);
    }
  }
  carried->ResetPlacement();
  ResetDragging();
}

void DragController::ResetDragging() {
  m_DraggingGear.Reset();
  m_DestinationObject.Reset();
  if (BaseGridSlot* last = m_LastHittedSlot.Get()) last->HideHighlight();
}

}  // namespace Zarvo::Game
