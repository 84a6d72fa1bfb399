/*
 * Steps the world until it or a signal asks to quit or a budget runs out, then quits the world.
 * Budgets are checked before each step, so a frame limit of zero runs no frame.
 */
#include "engine/core/application.h"

#include <chrono>
#include <thread>

#include "engine/core/quit_signal.h"
#include "engine/core/world.h"

namespace Engine {

void Application::Run(const Budget& _budget) {
  using WallClock = std::chrono::steady_clock;
  const WallClock::time_point start = WallClock::now();
  double handedOut = 0.0;  // real seconds given to the world so far
  std::int64_t frames = 0;
  while (!m_World->QuitRequested() && !QuitSignal::Requested()) {
    if (_budget.m_MaxFrames >= 0 && frames >= _budget.m_MaxFrames) break;
    if (_budget.m_MaxGameSeconds >= 0.0 && m_World->GetTime().GameTime() >= _budget.m_MaxGameSeconds) break;
    const float delta = m_Clock();
    m_World->Step(delta);
    ++frames;
    handedOut += delta;
    // Waiting for a point counted from the start, not for one delta, keeps sleep errors from
    // adding up.
    if (m_Paced) std::this_thread::sleep_until(start + std::chrono::duration_cast<WallClock::duration>(std::chrono::duration<double>(handedOut)));
  }
  m_World->Quit();
}

}  // namespace Engine
