#pragma once

#include "game/runner/base_runner_system.h"

namespace Zarvo::RunnerGenerator {

// What the jump and fly systems share: the height of the movement container (its local y) and the
// ramp that moves it.
class HeightSystem : public BaseRunnerSystem {
 public:
  float m_JumpSpeed = 3.0F;
  float m_JumpHeight = 2.0F;
  float m_JumpDuration = 0.5F;

  virtual void ApplyHeight(float _currentHeight, float _targetHeight, float _time);
  float GetHeight() const;

 protected:
  Engine::Routine HeightRamp(float _targetHeight);
};

}  // namespace Zarvo::RunnerGenerator
