/*
 * Runs a jump as one routine: ramp up, wait, ramp down to 0, with an animation change before each
 * part and the callback last.
 */
#include "game/runner/jump_system.h"

#include <algorithm>
#include <cmath>

#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

void JumpSystem::Jump() { Jump(m_JumpHeight, m_JumpDuration, {}); }

void JumpSystem::Jump(float _height, float _duration, std::function<void()> _callback) {
  if (m_Runner.Get() == nullptr) return;
  // An infinite or NaN height becomes 0, so the ramp never gets a target it cannot reach.
  StartRoutine(JumpRoutine(std::isfinite(_height) ? _height : 0.0F, _duration, std::move(_callback)));
}

Engine::Routine JumpSystem::JumpRoutine(float _height, float _duration, std::function<void()> _callback) {
  using State = Runner::AnimationState;
  Runner& runner = *m_Runner.Get();  // an ancestor: it outlives this routine
  const State previous = runner.m_AnimState;
  if (auto* animator = runner.m_Animator.Get()) animator->SetFloat("JumpSpeed", m_JumpSpeed);
  runner.ChangeAnimation(State::Jumping);
  co_await HeightRamp(_height);
  runner.ChangeAnimation(State::Flying);
  co_await Engine::WaitSeconds{SafeSeconds(_duration)};
  runner.ChangeAnimation(State::Landing);
  co_await HeightRamp(0.0F);
  // The state is chosen at touchdown, so a runner stopped in mid-air takes its stop state instead
  // of running on.
  runner.ChangeAnimation(runner.GroundState(previous));
  if (_callback) _callback();
}

}  // namespace Zarvo::RunnerGenerator
