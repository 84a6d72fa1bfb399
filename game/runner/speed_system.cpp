/*
 * Runs timed speed changes as routines that write the spline follower's speed: ramp, wait, ramp
 * back, callback.
 */
#include "game/runner/speed_system.h"

#include <algorithm>
#include <cmath>

#include "game/runner/base_movement_system.h"
#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

void SpeedSystem::ChangeSpeed(float _speed, float _duration, bool _recover, std::function<void()> _callback) {
  if (m_SplineController.Get() == nullptr) return;
  StartRoutine(SpeedRoutine(_speed, _duration, _recover, std::move(_callback)));
}

Engine::Routine SpeedSystem::RampTo(float _speed) {
  const float from = m_SplineController.Get() != nullptr ? m_SplineController.Get()->m_Speed : 0.0F;
  // The start speed is read once, before the ramp: from 4 to 10, _t at 0.5 gives 7.
  co_await Ramp(m_AccelerationSpeed, [this, from, _speed](float _t) {
    if (auto* follower = m_SplineController.Get()) follower->m_Speed = from + (_speed - from) * _t;
  });
}

Engine::Routine SpeedSystem::SpeedRoutine(float _speed, float _duration, bool _recover,
                                          std::function<void()> _callback) {
  // std::clamp needs its low bound first, so limits entered the wrong way round are put in order.
  const float low = std::min(m_MinSpeed, m_MaxSpeed);
  const float high = std::max(m_MinSpeed, m_MaxSpeed);
  // A speed that is not a number keeps the current one.
  const float current = m_SplineController.Get()->m_Speed;
  co_await RampTo(std::isfinite(_speed) ? std::clamp(_speed, low, high) : current);
  // Without recovery the routine ends here and the callback is not called.
  if (!_recover) co_return;
  co_await Engine::WaitSeconds{SafeSeconds(_duration)};
  const Runner* runner = m_Runner.Get();
  const BaseMovementSystem* movement = runner != nullptr ? runner->m_MovementSystem.Get() : nullptr;
  // Read after the wait, so a running speed changed meanwhile is the one returned to.
  co_await RampTo(movement != nullptr ? movement->m_MoveSpeed : current);
  if (_callback) _callback();
}

}  // namespace Zarvo::RunnerGenerator
