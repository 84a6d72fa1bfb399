/*
 * Carries one shape at a time across the board with the finger that picked it. OnTouchStart takes
 * the shape, OnDrag moves it and highlights the slot it hovers over, and OnTouchUp places it in a
 * free slot or hands it to the grid controller with the shape it was dropped on. A release, an
 * opened ad and the component being disabled all end in ReverPos, which settles the shape in its
 * parent and frees the dragger for the next touch.
 */
#include "game/shapeboard/dragger2.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/physics/physics_world.h"
#include "game/data/remote_parameters.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_context.h"
#include "game/services/ad_notifications.h"
#include "game/shapeboard/base_slot.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_layers.h"
#include "game/shapeboard/shape_main.h"

namespace Zarvo::Game {

void Dragger2::OnEnable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  m_DownId = input.FingerDown().Connect(this, [this](const Engine::Finger& _finger) { OnTouchStart(_finger); });
  m_DragId = input.Drag().Connect(this, [this](const Engine::Finger& _finger) { OnDrag(_finger); });
  m_UpId = input.TouchUp().Connect(this, [this](const Engine::Finger& _finger) { OnTouchUp(_finger); });
  auto& ads = Managers::AdNotifications::Of(GetWorld());
  m_InterstitialId = ads.onInterstitialOpened.Add([this] { ReverPos(); }, this);
  m_RewardedId = ads.onRewardedOpened.Add([this] { ReverPos(); }, this);
}

void Dragger2::OnDisable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  input.FingerDown().Disconnect(m_DownId);
  input.Drag().Disconnect(m_DragId);
  input.TouchUp().Disconnect(m_UpId);
  auto& ads = Managers::AdNotifications::Of(GetWorld());
  ads.onInterstitialOpened.Remove(m_InterstitialId);
  ads.onRewardedOpened.Remove(m_RewardedId);
  // No release reaches a disabled dragger, so a shape still in hand is put back now.
  ReverPos();
}

void Dragger2::OnStart() { m_Offset.y = BoardContext::Parameters().m_DraggOffsetY; }

void Dragger2::OnTouchStart(const Engine::Finger& _finger) {
  Engine::SceneObject* picked = _finger.m_PickedObject.Get();
  // The last test keeps a second finger from taking another shape while one is carried.
  if (!ShapeBoardContext::InClicker() || _finger.m_IsOverInterface || picked == nullptr || m_DraggingItem) return;
  Shape_Main* shape = picked->GetComponent<Shape_Main>();
  if (shape == nullptr) return;
  m_DraggingItem = shape;
  m_Finger = _finger.m_Index;
  m_ByMouse = _finger.m_IsMouse;
  Engine::Log::Info("drag: " + picked->GetName());
  shape->SetState(Shape_Main::State::Dragging);
}

void Dragger2::OnDrag(const Engine::Finger& _finger) {
  Shape_Main* shape = m_DraggingItem.Get();
  if (!ShapeBoardContext::InClicker() || shape == nullptr || _finger.m_Index != m_Finger) return;
  glm::vec3 offset = m_Offset;
  // A mouse pointer hides nothing: the shape sits under it and lands where it points.
  if (m_ByMouse) offset.y = 0.0F;
  Engine::Transform& transform = shape->GetTransform();
  // A finger over world point (1, 2) with an offset of (0, 0.5) puts the shape, and the start of
  // the slot ray below, at (1, 2.5).
  transform.SetPosition(BoardCamera::ScreenToWorld(_finger.m_ScreenPosition, kDragDepth) + offset);
  // Cleared on every move and lit again below if the ray still meets a slot, so moving off the
  // slots leaves none highlighted.
  if (BaseSlot* last = m_LastHighlightSlot.Get()) last->HideHighlight();
  const auto hit = Engine::PhysicsWorld::Of(GetWorld())
                       .Raycast(transform.GetPosition(), {0.0F, 0.0F, 1.0F}, Engine::PhysicsWorld::kMaxCastDistance,
                                ShapeLayers::SlotMask(GetWorld()));
  Engine::SceneObject* object = hit ? hit->GetObject() : nullptr;
  if (BaseSlot* slot = object != nullptr ? object->GetComponent<BaseSlot>() : nullptr) {
    m_LastHighlightSlot = slot;
    slot->ShowHighlight();
  }
}

void Dragger2::OnTouchUp(const Engine::Finger& _finger) {
  Shape_Main* dragged = m_DraggingItem.Get();
  // Only the finger that picked the shape drops it; in any board state the shape goes back.
  if (dragged == nullptr || _finger.m_Index != m_Finger) return;
  // A cancelled touch (the window lost its focus) was not let go anywhere: the shape goes back.
  if (ShapeBoardContext::InClicker() && !_finger.m_IsCancelled) {
    // The target is what lies under the finger where it lets go (the carried shape's collider is off).
    const Engine::Ref<Engine::SceneObject> under = Engine::GestureInput::Of(GetWorld()).Pick(_finger.m_ScreenPosition);
    Engine::SceneObject* object = under.Get();
    GridController* controller = GridController::Of(*this);
    auto* other = object != nullptr ? object->GetComponent<Shape_Main>() : nullptr;
    auto* slot = object != nullptr ? object->GetComponent<BaseSlot>() : nullptr;
    // A shape is tried before a slot, and the dragged shape itself is no target. Equal ids merge
    // in the slot of the shape underneath; different ids go to ChangeSlots.
    if (other != nullptr && other != dragged && controller != nullptr) {
      if (other->m_Id == dragged->m_Id)
        controller->MergeShapes(dragged, other, other->m_PlacedSlot.Get());
      else
        controller->ChangeSlots(dragged, other);
    } else if (slot != nullptr && slot->IsUnlockedAndEmpty()) {
      slot->Place(*dragged);
    }
  }
  // Runs after a successful drop too: the local position is zeroed under whatever parent the shape
  // has by now, the new slot's container after Place or the old one when nothing took it.
  ReverPos();
}

void Dragger2::ReverPos() {
  Shape_Main* shape = m_DraggingItem.Get();
  // Reset before the null test, so a finger index is not kept when there is no shape to put back.
  m_Finger = -1;
  if (shape == nullptr) return;
  if (BaseSlot* last = m_LastHighlightSlot.Get()) last->HideHighlight();
  shape->GetTransform().SetLocalPosition(glm::vec3(0.0F));
  shape->SetState(Shape_Main::State::Placed);
  m_DraggingItem.Reset();
}

}  // namespace Zarvo::Game
