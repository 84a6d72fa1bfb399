#pragma once

#include <functional>

#include "game/runner/height_system.h"

namespace Zarvo::RunnerGenerator {

// A flight: up to a height and there until landed, or, with recovery, back down after a while.
class FlySystem : public HeightSystem {
 public:
  virtual void Fly();
  virtual void Land();
  virtual void Fly(float _height, float _duration, bool _recover, std::function<void()> _callback);

 private:
  Engine::Routine FlyRoutine(float _height, float _duration, bool _recover, std::function<void()> _callback);
};

}  // namespace Zarvo::RunnerGenerator
