#pragma once

#include <functional>

#include "engine/core/frame_loop.h"

namespace Engine {

class World;

// Drives a world without a window, one step of the clock's delta a frame, on the frame loop the
// window shares: it stops when the world requests it, on SIGINT or SIGTERM (QuitSignal), or after a
// frame or game-time budget.
class Application {
 public:
  using Budget = FrameLoop::Budget;
  // Source of the real delta of each frame: a fixed step headless, the clock in a window.
  using Clock = std::function<float()>;

  Application(World& _world, Clock _clock) : m_World(&_world), m_Clock(std::move(_clock)) {}

  // Runs until the budget is spent or quit is requested, then quits the world (quit hooks run).
  void Run(const Budget& _budget);
  // Paced: each frame waits until the wall clock has caught up with the real time the clock handed
  // out, so a run without a limit plays at real time instead of flat out.
  void SetPaced(bool _paced) { m_Paced = _paced; }
  static Clock FixedClock(float _delta) {
    return [_delta] { return _delta; };
  }

 private:
  World* m_World;
  Clock m_Clock;
  bool m_Paced = false;
};

}  // namespace Engine
