/*
 * Hands the effect of a touched track object to the matching system of the runner. Each handler
 * runs the base interaction first, and does nothing further if the runner or that system is
 * missing.
 */
#include "game/runner/effectors.h"

#include <cmath>

#include "game/runner/fly_system.h"
#include "game/runner/jump_system.h"
#include "game/runner/runner.h"
#include "game/runner/speed_system.h"

namespace Zarvo::RunnerGenerator {

void JumpEffector::OnInteraction(Engine::Collider& _collider) {
  BaseEffector::OnInteraction(_collider);
  if (Runner* runner = FindRunner(_collider))
    if (auto* jump = runner->m_JumpSystem.Get()) jump->Jump(m_JumpHeight, m_EffectDuration, {});
}

void FlyEffector::OnInteraction(Engine::Collider& _collider) {
  BaseEffector::OnInteraction(_collider);
  if (Runner* runner = FindRunner(_collider))
    if (auto* fly = runner->m_FlySystem.Get()) fly->Fly(m_JumpHeight, m_EffectDuration, m_Recover, {});
}

// The target is worked out from the follower's speed at the moment of contact: at speed 8,
// Multiply with 1.5 asks for 12.
void SpeedEffector::OnInteraction(Engine::Collider& _collider) {
  BaseEffector::OnInteraction(_collider);
  if (Runner* runner = FindRunner(_collider))
    if (auto* speed = runner->m_SpeedSystem.Get())
      speed->ChangeSpeed(GetSpeed(*runner), m_EffectDuration, !m_Continuous, {});
}

float SpeedEffector::GetSpeed(const Runner& _runner) const {
  const auto* follower = _runner.m_SplineController.Get();
  // Without a follower the sum starts from 0, so Add yields m_Speed and Multiply yields 0.
  const float s = follower != nullptr ? follower->m_Speed : 0.0F;
  float result = 0.0F;
  switch (m_Operator) {
    case Operator::Add:
      result = s + m_Speed;
      break;
    case Operator::Subtract:
      result = s - m_Speed;
      break;
    case Operator::Multiply:
      result = s * m_Speed;
      break;
    case Operator::Divide:
      if (m_Speed == 0.0F) return s;
      result = s / m_Speed;
      break;
    case Operator::Equality:
      result = m_Speed;
      break;
    default:
      return 0.0F;
  }
  // Also catches a result that overflows to infinity.
  return std::isfinite(result) ? result : s;
}

}  // namespace Zarvo::RunnerGenerator
