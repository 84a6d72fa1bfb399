/*
 * Each fixed step places the crossing's ball from its two main balls, then works out what the
 * crossing pays. Both halves ask IsAvailableShape first: an unavailable crossing hides its ball,
 * clears its trail and earns 0.
 */
#include "game/shapeboard/shape_inner.h"

#include "engine/core/scene_object.h"
#include "engine/render/drawable.h"
#include "engine/render/trail.h"
#include "game/shapeboard/base_slot.h"
#include "game/shapeboard/color_mix.h"
#include "game/shapeboard/shape_board_context.h"
#include "game/shapeboard/shape_main.h"

namespace Zarvo::Game {

// PlayAnimation and CalculateIncome dereference both main shapes without a test of their own, so
// the null checks here must stay.
bool Shape_Inner::IsAvailableShape() const {
  const BaseSlot* slot = m_PlacedSlot.Get();
  const Shape_Main* horizontal = m_HorizontalShape.Get();
  const Shape_Main* vertical = m_VerticalShape.Get();
  return slot != nullptr && slot->m_State == BaseSlot::State::Unlocked && horizontal != nullptr &&
         vertical != nullptr && horizontal->m_State != Shape_Main::State::Dragging &&
         vertical->m_State != Shape_Main::State::Dragging;
}

// With an upgrade value of 25 and incomes of 4 and 6 this gives 1.25 x 10 = 12.5.
float Shape_Inner::CrossingIncome(const Shape_Main& _horizontal, const Shape_Main& _vertical) {
  return ShapeBoardContext::IncomeFactor() * (_horizontal.m_Property.m_Income + _vertical.m_Property.m_Income);
}

void Shape_Inner::ResetBall() {
  if (Engine::SceneObject* ball = m_Ball.Get()) ball->GetTransform().SetLocalPosition(glm::vec3(0.0F));
}

void Shape_Inner::PlayAnimation() {
  Engine::SceneObject* ball = m_Ball.Get();
  if (!IsAvailableShape()) {
    ClearTrail();
    if (ball != nullptr && ball->IsActiveSelf()) ball->SetActive(false);
    return;
  }
  const Shape_Main& horizontal = *m_HorizontalShape.Get();
  const Shape_Main& vertical = *m_VerticalShape.Get();
  const Engine::SceneObject* horizontalBall = horizontal.m_Ball.Get();
  const Engine::SceneObject* verticalBall = vertical.m_Ball.Get();
  // A missing ball stops only the drawing; the income is still worked out, as it needs no balls.
  if (ball == nullptr || horizontalBall == nullptr || verticalBall == nullptr) return;
  if (!ball->IsActiveSelf()) ball->SetActive(true);
  Engine::Transform& transform = ball->GetTransform();
  // A column ball at (2, 5) and a row ball at (7, 3) put this one at (2, 3), at its own depth.
  transform.SetPosition({horizontalBall->GetTransform().GetPosition().x, verticalBall->GetTransform().GetPosition().y,
                         transform.GetPosition().z});
  const glm::vec4 mean = CombineColors({horizontal.m_Color, vertical.m_Color});
  if (Engine::Trail* trail = m_Trail.Get()) {
    trail->m_Color = mean;
    trail->m_EmissionColor = ShapeBoardContext::Glow(mean);
  }
  if (auto* look = ball->GetComponent<Engine::Drawable>()) {
    look->m_Color = mean;
    look->m_EmissionColor = ShapeBoardContext::Glow(mean);
  }
}

void Shape_Inner::CalculateIncome() {
  m_CurrentIncome = IsAvailableShape() ? CrossingIncome(*m_HorizontalShape.Get(), *m_VerticalShape.Get()) : 0.0F;
}

void Shape_Inner::OnFixedUpdate() {
  PlayAnimation();
  CalculateIncome();
}

}  // namespace Zarvo::Game
