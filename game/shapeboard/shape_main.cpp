#include "game/shapeboard/shape_main.h"

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/render/drawable.h"
#include "engine/render/line.h"
#include "engine/render/trail.h"
#include "engine/tween/tween_service.h"
#include "game/core/scene_refs.h"
#include "game/gearboard/board_context.h"
#include "game/shapeboard/grid_controller.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_inner.h"
#include "game/shapeboard/shape_modifier.h"
#include "game/shapeboard/slot_main.h"

namespace Zarvo::Game {

void Shape_Main::OnEnable() {
  const glm::vec4 glow = ShapeBoardContext::Glow(m_Color);
  if (Engine::Trail* trail = m_Trail.Get()) trail->m_EmissionColor = glow;
  if (Engine::Drawable* mesh = m_Mesh.Get()) mesh->m_EmissionColor = glow;
}

void Shape_Main::OnUpdate() {
  // Column x = 0 is the left column, whose pieces serve a row and so count as vertical.
  m_Direction = m_Coordinate.x == 0.0F ? Direction::Vertical : Direction::Horizontal;
  RotateBall();
  CalculateLine();
}

void Shape_Main::RotateBall() {
  // A merge slot fails this cast, so a piece waiting there keeps the rotation it has.
  const auto* slot = dynamic_cast<const Slot_Main*>(m_PlacedSlot.Get());
  const Engine::SceneObject* rotor = slot != nullptr ? slot->m_RotateObjects.Get() : nullptr;
  Engine::SceneObject* rotate = m_RotateObject.Get();
  if (rotor == nullptr || rotate == nullptr) return;
  rotate->GetTransform().SetRotation(rotor->GetTransform().GetRotation());
}

void Shape_Main::CalculateLine() {
  Engine::Line* line = m_LineRenderer.Get();
  if (line == nullptr) return;
  const Shape_Inner* target = nullptr;
  if (const GridController* controller = GridController::Of(*this))
    for (const auto& ref : controller->m_InnerShapes) {
      // There is no break after a match: the last available crossing in the list's order wins.
      const Shape_Inner* inner = ref.Get();
      if (inner == nullptr) continue;
      const Shape_Main* linked =
          m_Direction == Direction::Horizontal ? inner->m_HorizontalShape.Get() : inner->m_VerticalShape.Get();
      if (linked == this && inner->IsAvailableShape()) target = inner;
    }
  const BaseSlot* targetSlot = target != nullptr ? target->m_PlacedSlot.Get() : nullptr;
  const Engine::SceneObject* from = m_Ball.Get();
  const Engine::SceneObject* to = target != nullptr ? target->m_Ball.Get() : nullptr;
  // Without an unlocked crossing and both balls there is nothing to connect, so the line is hidden
  // rather than left at its old points.
  if (targetSlot == nullptr || targetSlot->m_State != BaseSlot::State::Unlocked || from == nullptr || to == nullptr) {
    if (line->IsEnabled()) line->SetEnabled(false);
    return;
  }
  if (!line->IsEnabled()) line->SetEnabled(true);
  line->m_UseWorldSpace = true;
  line->m_Points.resize(2);
  line->m_Points[0] = from->GetTransform().GetPosition();
  line->m_Points[1] = to->GetTransform().GetPosition();
}

void Shape_Main::SetState(State _state) {
  m_State = _state;
  Engine::Collider* collider = m_Collider.Get();
  Engine::Transform& transform = GetTransform();
  if (_state == State::Dragging) {
    if (collider != nullptr) collider->SetEnabled(false);
    // A slot's place or merge pop swells its container for a moment: it ends here, so that only the
    // shape's own size counts (a shape lifted mid-pop would otherwise be carried at half size).
    if (const BaseSlot* slot = m_PlacedSlot.Get())
      if (Engine::SceneObject* container = slot->m_PlacementContainer.Get(); container == GetObject().GetParent())
        Engine::TweenService::Of(GetWorld()).Kill(*container, true);
    if (transform.GetLossyScale().x > 1.0F) transform.SetLocalScale(transform.GetLocalScale() * 0.5F);
    Core::Play(m_StartDraggingFeedbacks);
    return;
  }
  if (collider != nullptr) collider->SetEnabled(true);
  transform.SetLocalScale(glm::vec3(1.0F));
  Core::Play(m_EndDraggingFeedbacks);
}

void Shape_Main::SetModifier(const ShapeModifier* _modifier) {
  if (_modifier == nullptr) return;
  // Starting from the base values makes repeated calls harmless: base 2 with factor 1.5 stays 3
  // however often it is applied.
  m_Property.m_Speed = m_BaseSpeed * _modifier->m_Speed;
  m_Property.m_Income = m_BaseIncome * _modifier->m_Income;
}

}  // namespace Zarvo::Game
