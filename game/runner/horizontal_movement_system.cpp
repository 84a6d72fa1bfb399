/*
 * Turns finger drags into sideways steering and lean. The input callbacks only write two shared
 * values, HorizontalPos as the target x and RotationY as the side to lean to; the frame update
 * then eases the movement and rotation containers towards them, so a drag never touches a
 * transform directly.
 */
#include "game/runner/horizontal_movement_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"

namespace Zarvo::RunnerGenerator {

void HorizontalMovementSystem::OnEnable() {
  Engine::GestureInput& input = Engine::GestureInput::Of(GetWorld());
  m_GestureConnection =
      input.FingersMoved().Connect(this, [this](const std::vector<Engine::Finger>& _f) { OnGesture(_f); });
  m_FingerUpConnection = input.FingerUp().Connect(this, [this](const Engine::Finger& _f) { OnFingerUp(_f); });
}

void HorizontalMovementSystem::OnDisable() {
  Engine::GestureInput& input = Engine::GestureInput::Of(GetWorld());
  input.FingersMoved().Disconnect(m_GestureConnection);
  input.FingerUp().Disconnect(m_FingerUpConnection);
  m_GestureConnection = 0;
  m_FingerUpConnection = 0;
}

void HorizontalMovementSystem::OnGesture(const std::vector<Engine::Finger>& _fingers) {
  if (_fingers.empty()) return;
  // The drag counts in pixels of a screen of the reference width, so that the same share of the
  // screen steers as far on a window of any size.
  Engine::GestureInput& input = Engine::GestureInput::Of(GetWorld());
  const float d = _fingers.front().GetScreenDelta().x * (kReferenceScreenWidth / input.ScreenSize().x);
  // std::clamp needs its low bound not to exceed its high one, so limits entered in either order
  // are sorted first.
  const float low = std::min(m_HorizontalLimits.x, m_HorizontalLimits.y);
  const float high = std::max(m_HorizontalLimits.x, m_HorizontalLimits.y);
  // At a speed of 1, a drag of 100 reference pixels shifts the target by 1 unit; on a window half
  // as wide, 50 pixels do the same.
  HorizontalPos = std::clamp(HorizontalPos + m_HorizontalMoveSpeed * 0.01F * d, low, high);
  if (m_RotateActive) RotationY = d;
}

void HorizontalMovementSystem::OnFingerUp(const Engine::Finger& /*_finger*/) { RotationY = 0.0F; }

void HorizontalMovementSystem::OnUpdate() {
  if (!m_Active) return;
  Move();
  if (m_RotateActive) Rotate();
  if (Engine::GestureInput::Of(GetWorld()).GetFingers().empty()) RotationY = 0.0F;
}

void HorizontalMovementSystem::Move() {
  auto* container = m_MovementContainer.Get();
  if (container == nullptr) return;
  Engine::Transform& transform = container->GetTransform();
  glm::vec3 position = transform.GetLocalPosition();
  // At a smoothing of 0.2, a container at 0 heading for 1 goes to 0.2, then 0.36. Capping the
  // share at 1 prevents overshoot.
  position.x += (HorizontalPos - position.x) * std::clamp(m_HorizontalSmoothing, 0.0F, 1.0F);
  transform.SetLocalPosition(position);
}

float HorizontalMovementSystem::DeltaAngle(float _from, float _to) {
  // fmod leaves less than a full turn and keeps the sign, so one correction is enough: 330 to 30
  // gives -300, then 60.
  float delta = std::fmod(_to - _from, 360.0F);
  if (delta > 180.0F) delta -= 360.0F;
  if (delta < -180.0F) delta += 360.0F;
  return delta;
}

void HorizontalMovementSystem::Rotate() {
  auto* container = m_RotationContainer.Get();
  if (container == nullptr) return;
  Engine::Transform& transform = container->GetTransform();
  glm::vec3 euler = transform.GetLocalEulerAngles();
  float target = 0.0F;
  // Only the sign of the last drag matters: a small drag leans towards the same full angle as a
  // large one.
  if (RotationY < 0.0F) target = -m_MaxRotateAngle;
  if (RotationY > 0.0F) target = m_MaxRotateAngle;
  const float t = std::clamp(m_RotateSpeed * GetWorld().GetTime().DeltaTime(), 0.0F, 1.0F);
  euler.y += DeltaAngle(euler.y, target) * t;
  transform.SetLocalEulerAngles(euler);
}

}  // namespace Zarvo::RunnerGenerator
