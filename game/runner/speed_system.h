#pragma once

#include <functional>

#include "game/runner/base_runner_system.h"

namespace Zarvo::RunnerGenerator {

// Timed speed changes: a ramp to a speed within the limits, and optionally, after a wait, a ramp
// back to the running speed.
class SpeedSystem : public BaseRunnerSystem {
 public:
  float m_AccelerationSpeed = 2.0F;  // of the change per second
  float m_MaxSpeed = 20.0F;
  float m_MinSpeed = 2.0F;

  virtual void ChangeSpeed(float _speed, float _duration, bool _recover, std::function<void()> _callback);
  // Ends every change under way where it is (the runner stopped).
  void StopChange() { StopAllRoutines(); }

 private:
  Engine::Routine SpeedRoutine(float _speed, float _duration, bool _recover, std::function<void()> _callback);
  Engine::Routine RampTo(float _speed);
};

}  // namespace Zarvo::RunnerGenerator
