#pragma once

#include "game/runner/base_runner_system.h"

namespace Zarvo::RunnerGenerator {

// Forward motion along the path: the follower runs at m_MoveSpeed while active, stands still
// otherwise. Set up stopped, so that the runner waits for the level to start.
class BaseMovementSystem : public BaseRunnerSystem {
 public:
  float m_MoveSpeed = 8.0F;
  bool m_Active = false;

  void Setup() override;
  virtual void StartMove();
  virtual void StopMove();
};

}  // namespace Zarvo::RunnerGenerator
