#include "engine/core/wall_clock.h"

#include <cmath>
#include <ctime>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace Engine {

WallClock& WallClock::Of(World& _world) {
  if (auto* clock = _world.GetService<WallClock>()) return *clock;
  return _world.AddService<WallClock>(_world.GetTime());
}

WallTime WallClock::CurrentNow() {
  // Looked up, not created: a world nobody set a clock for reads the system's.
  if (const World* world = World::Current())
    if (const auto* clock = world->GetService<WallClock>()) return clock->Now();
  return SystemNow();
}

WallTime WallClock::SystemNow() {
  using namespace std::chrono;
  WallTime now;
  now.m_Utc = time_point_cast<milliseconds>(system_clock::now());
  const std::time_t seconds = system_clock::to_time_t(system_clock::time_point(now.m_Utc));
  std::tm local{};
  if (localtime_r(&seconds, &local) != nullptr)
    now.m_Offset = duration_cast<minutes>(std::chrono::seconds(local.tm_gmtoff));
  return now;
}

WallTime WallClock::Now() const {
  if (!m_SetTo) return SystemNow();
  WallTime now = *m_SetTo;
  if (!m_Running) return now;
  const double elapsed = m_Time->RealTime() - m_SetAtRealTime;
  // Rounded to the millisecond: frame deltas summed in floating point land a hair off whole values.
  now.m_Utc += std::chrono::milliseconds(static_cast<long long>(std::llround(elapsed * 1000.0)));
  return now;
}

void WallClock::Set(const WallTime& _now) {
  m_SetTo = _now;
  m_SetAtRealTime = m_Time->RealTime();
  m_Running = true;
}

void WallClock::Hold(const WallTime& _now) {
  m_SetTo = _now;
  m_Running = false;
}

}  // namespace Engine
