/*
 * Advances the world by the clock's deltas while FrameLoop decides when to stop and quits the
 * world.
 */
#include "engine/core/application.h"

#include <chrono>
#include <thread>

namespace Engine {

void Application::Run(const Budget& _budget) {
  using WallClock = std::chrono::steady_clock;
  const WallClock::time_point start = WallClock::now();
  double handedOut = 0.0;  // real seconds given to the world so far
  FrameLoop loop(*m_World, _budget);
  loop.Run([&] {
    const float delta = m_Clock();
    loop.Step(delta);
    handedOut += delta;
    // The deadline counts from start, so oversleeping one frame shortens the next wait instead of
    // adding up.
    if (m_Paced) std::this_thread::sleep_until(start + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(handedOut)));
    return true;
  });
}

}  // namespace Engine
