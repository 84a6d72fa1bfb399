#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/spline/spline_follower.h"
#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

// A system hung under a runner. Its references come from the runner among its own object and
// ancestors when it starts; a system without one has none and does nothing.
class BaseRunnerSystem : public Engine::Component {
 public:
  virtual void Setup();
  Runner* GetRunner() const { return m_Runner.Get(); }

 protected:
  void OnStart() override { Setup(); }

  // Steps _apply with t from 0 towards 1 by _rate per second of game time, once per frame at the end
  // of the frame, and lastly with exactly 1. A rate of 0 or less (or not a number) ends at once.
  Engine::Routine Ramp(float _rate, std::function<void(float)> _apply);
  // A wait of so many seconds: none for a negative or non-finite value.
  static double SafeSeconds(float _seconds);

  Engine::Ref<Engine::SplineFollower> m_SplineController;
  Engine::Ref<Runner> m_Runner;
  Engine::Ref<Engine::SceneObject> m_MovementContainer;
  Engine::Ref<Engine::SceneObject> m_RotationContainer;
};

}  // namespace Zarvo::RunnerGenerator
