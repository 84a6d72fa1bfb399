#pragma once

#include <cstdint>

namespace Engine {

class World;

// What every frame loop shares, the headless run's and the window's: when the run is over (the
// world or a signal asked to quit, QuitSignal, or a budget of steps or game time is spent), the
// count of world steps, and the world's quit once it ends (the quit hooks, the save among them,
// run). What a frame does is the caller's. A host that owns the loop (a browser's main loop) calls
// the frame itself while Over() is false and the frame goes on, then End().
class FrameLoop {
 public:
  struct Budget {
    std::int64_t m_MaxFrames = -1;   // world steps; -1: no limit
    double m_MaxGameSeconds = -1.0;  // -1: no limit
  };

  FrameLoop(World& _world, const Budget& _budget) : m_World(&_world), m_Budget(_budget) {}

  bool QuitAsked() const;
  bool BudgetSpent() const;
  bool Over() const { return QuitAsked() || BudgetSpent(); }

  // One world step, counted against the budget.
  void Step(float _delta);
  std::int64_t Steps() const { return m_Steps; }

  // Runs _frame until the run is over or the frame returns false, then ends it.
  template <class Frame>
  void Run(Frame&& _frame) {
    while (!Over() && _frame()) {
    }
    End();
  }
  // Quits the world.
  void End();

 private:
  World* m_World;
  Budget m_Budget;
  std::int64_t m_Steps = 0;
};

}  // namespace Engine
