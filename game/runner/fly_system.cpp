/*
 * Raises or lowers the runner and keeps its animation in step. All the public calls end in one
 * routine, where a height above 0 is a climb and any other height a landing.
 */
#include "game/runner/fly_system.h"

#include <algorithm>
#include <cmath>

#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

void FlySystem::Fly() { Fly(m_JumpHeight, m_JumpDuration, false, {}); }

void FlySystem::Land() { Fly(0.0F, 0.0F, false, {}); }

void FlySystem::Fly(float _height, float _duration, bool _recover, std::function<void()> _callback) {
  if (m_Runner.Get() == nullptr) return;
  StartRoutine(FlyRoutine(std::isfinite(_height) ? _height : 0.0F, _duration, _recover, std::move(_callback)));
}

Engine::Routine FlySystem::FlyRoutine(float _height, float _duration, bool _recover,
                                      std::function<void()> _callback) {
  using State = Runner::AnimationState;
  Runner& runner = *m_Runner.Get();  // an ancestor: it outlives this routine
  // Read before the first animation change, since afterwards the state would already be Jumping or
  // Landing.
  const State previous = runner.m_AnimState;
  if (_height > 0.0F) {
    if (auto* animator = runner.m_Animator.Get()) animator->SetFloat("JumpSpeed", m_JumpSpeed);
    runner.ChangeAnimation(State::Jumping);
    co_await HeightRamp(_height);
    runner.ChangeAnimation(State::Flying);
  } else {
    runner.ChangeAnimation(State::Landing);
    co_await HeightRamp(_height);
    runner.ChangeAnimation(runner.GroundState(previous));
  }
  // Without recovery the callback means that the target height is reached, not that the runner is
  // back down.
  if (!_recover) {
    if (_callback) _callback();
    co_return;
  }
  // The duration counts from the end of the climb, so neither ramp is part of it.
  co_await Engine::WaitSeconds{SafeSeconds(_duration)};
  runner.ChangeAnimation(State::Landing);
  co_await HeightRamp(0.0F);
  runner.ChangeAnimation(runner.GroundState(previous));
  if (_callback) _callback();
}

}  // namespace Zarvo::RunnerGenerator
