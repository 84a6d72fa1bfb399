#include "game/shapeboard/dragger.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/physics/physics_world.h"
#include "game/gearboard/board_camera.h"
#include "game/gearboard/board_context.h"
#include "game/data/remote_parameters.h"
#include "game/shapeboard/base_slot.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_layers.h"
#include "game/shapeboard/shape_main.h"

namespace Zarvo::Game {

void Dragger::OnEnable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  m_DownId = input.FingerDown().Connect(this, [this](const Engine::Finger& _finger) { OnPointerDown(_finger); });
  m_DragId = input.Drag().Connect(this, [this](const Engine::Finger& _finger) { OnPointerDrag(_finger); });
  m_UpId = input.TouchUp().Connect(this, [this](const Engine::Finger& _finger) { OnPointerUp(_finger); });
}

void Dragger::OnDisable() {
  auto& input = Engine::GestureInput::Of(GetWorld());
  input.FingerDown().Disconnect(m_DownId);
  input.Drag().Disconnect(m_DragId);
  input.TouchUp().Disconnect(m_UpId);
  // After disconnecting, no release can arrive, so a drag in progress has to be ended here.
  if (m_Finger >= 0) ReverPos();
}

void Dragger::OnStart() {
  m_ShapeMain = GetObject().GetComponent<Shape_Main>();
  // The configured lift replaces the default y of the offset; x and z stay as they are.
  m_Offset.y = BoardContext::Parameters().m_DraggOffsetY;
}

void Dragger::OnPointerDown(const Engine::Finger& _finger) {
  Shape_Main* shape = m_ShapeMain.Get();
  // A shape already held ignores further fingers, so a second touch cannot take over the drag.
  if (shape == nullptr || m_Finger >= 0 || _finger.m_IsOverInterface || _finger.m_PickedObject.Get() != &GetObject())
    return;
  m_Finger = _finger.m_Index;
  m_ScreenPoint = GetTransform().GetPosition();
  // Forgets the target of the previous drag; otherwise a press and release without movement would
  // drop the shape there.
  m_Slot.Reset();
  shape->SetState(Shape_Main::State::Dragging);
}

void Dragger::OnPointerDrag(const Engine::Finger& _finger) {
  if (m_Finger != _finger.m_Index || !m_ShapeMain) return;
  Follow(_finger);
}

void Dragger::Follow(const Engine::Finger& _finger) {
  glm::vec3 offset = m_Offset;
  // A mouse pointer hides nothing: the shape sits under it and lands where it points.
  if (_finger.m_IsMouse) offset.y = 0.0F;
  Engine::Transform& transform = GetTransform();
  transform.SetPosition(BoardCamera::ScreenToWorld(_finger.m_ScreenPosition, m_ScreenPoint.z) + offset);
  if (BaseSlot* slot = m_Slot.Get()) slot->HideHighlight();
  const auto hit = Engine::PhysicsWorld::Of(GetWorld())
                       .Raycast(transform.GetPosition(), {0.0F, 0.0F, 1.0F}, Engine::PhysicsWorld::kMaxCastDistance,
                                ShapeLayers::SlotMask(GetWorld()));
  Engine::SceneObject* object = hit ? hit->GetObject() : nullptr;
  BaseSlot* slot = object != nullptr ? object->GetComponent<BaseSlot>() : nullptr;
  // Off the slots the shape is over nothing: a release there puts it back.
  m_Slot = slot;
  if (slot != nullptr) slot->ShowHighlight();
}

void Dragger::OnPointerUp(const Engine::Finger& _finger) {
  if (m_Finger != _finger.m_Index) return;
  Shape_Main* shape = m_ShapeMain.Get();
  // The shape lands where the pointer is let go, not where the last drag left it; a cancelled touch
  // (the window lost its focus) was let go nowhere.
  if (shape != nullptr && !_finger.m_IsCancelled) Follow(_finger);
  if (_finger.m_IsCancelled) shape = nullptr;
  BaseSlot* slot = m_Slot.Get();
  if (shape != nullptr && slot != nullptr && slot->m_PlacedShape.Get() != shape) {
    // A locked slot would take a shape that then neither shows nor pays.
    if (slot->IsUnlockedAndEmpty()) {
      slot->Place(*shape);
    } else if (auto* other = dynamic_cast<Shape_Main*>(slot->m_PlacedShape.Get()); other != nullptr && other->m_Id == shape->m_Id) {
      if (GridController* controller = GridController::Of(*this)) controller->MergeShapes(shape, other, slot);
    }
  }
  if (slot != nullptr) slot->HideHighlight();
  m_Slot.Reset();
  ReverPos();
}

void Dragger::ReverPos() {
  m_Finger = -1;
  GetTransform().SetLocalPosition(glm::vec3(0.0F));
  if (Shape_Main* shape = m_ShapeMain.Get()) shape->SetState(Shape_Main::State::Placed);
}

}  // namespace Zarvo::Game
