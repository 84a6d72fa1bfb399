#pragma once

#include <functional>

#include "game/runner/height_system.h"

namespace Zarvo::RunnerGenerator {

// A jump: up to a height, a stay in the air, and down again.
class JumpSystem : public HeightSystem {
 public:
  virtual void Jump();
  virtual void Jump(float _height, float _duration, std::function<void()> _callback);

 private:
  Engine::Routine JumpRoutine(float _height, float _duration, std::function<void()> _callback);
};

}  // namespace Zarvo::RunnerGenerator
