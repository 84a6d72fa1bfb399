/*
 * Moves the movement container along its local y. A ramp reads the height once at its start and
 * blends from there to the target, writing y alone so that sideways steering in x is kept.
 */
#include "game/runner/height_system.h"

#include <algorithm>

#include "engine/core/scene_object.h"

namespace Zarvo::RunnerGenerator {

void HeightSystem::ApplyHeight(float _currentHeight, float _targetHeight, float _time) {
  auto* container = m_MovementContainer.Get();
  if (container == nullptr) return;
  glm::vec3 position = container->GetTransform().GetLocalPosition();
  // From 0 to 2, a time of 0.25 gives 0.5; the clamp keeps a time past 1 at the target.
  position.y = _currentHeight + (_targetHeight - _currentHeight) * std::clamp(_time, 0.0F, 1.0F);
  container->GetTransform().SetLocalPosition(position);
}

float HeightSystem::GetHeight() const {
  const auto* container = m_MovementContainer.Get();
  return container != nullptr ? container->GetTransform().GetLocalPosition().y : 0.0F;
}

Engine::Routine HeightSystem::HeightRamp(float _targetHeight) {
  const float from = GetHeight();
  co_await Ramp(m_JumpSpeed, [this, from, _targetHeight](float _t) { ApplyHeight(from, _targetHeight, _t); });
}

}  // namespace Zarvo::RunnerGenerator
