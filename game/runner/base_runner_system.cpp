/*
 * Gives the runner systems their shared references and the timing helpers for their routines.
 */
#include "game/runner/base_runner_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "game/runner/runner.h"

namespace Zarvo::RunnerGenerator {

void BaseRunnerSystem::Setup() {
  Runner* runner = GetObject().GetComponentInParent<Runner>();
  m_Runner = Engine::Ref<Runner>(runner);
  if (runner == nullptr) return;
  m_SplineController = runner->m_SplineController;
  m_MovementContainer = runner->m_MovementContainer;
  m_RotationContainer = runner->m_RotationContainer;
}

double BaseRunnerSystem::SafeSeconds(float _seconds) {
  return std::isfinite(_seconds) ? std::max(0.0, static_cast<double>(_seconds)) : 0.0;
}

// With a rate of 2 and frames of 0.25 seconds, _apply gets 0, 0.5 and then 1. The last call stands
// outside the loop, so an overshooting t is never passed on.
Engine::Routine BaseRunnerSystem::Ramp(float _rate, std::function<void(float)> _apply) {
  if (std::isfinite(_rate) && _rate > 0.0F) {
    const Engine::Time& time = GetWorld().GetTime();
    float t = 0.0F;
    while (t < 1.0F) {
      _apply(t);
      t += _rate * time.DeltaTime();
      co_await Engine::EndOfFrame{};
    }
  }
  _apply(1.0F);
}

}  // namespace Zarvo::RunnerGenerator
