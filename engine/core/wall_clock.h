#pragma once

#include <optional>

#include "engine/core/service.h"
#include "engine/core/wall_time.h"

namespace Engine {

class Time;

// The world's time of day, for everything that needs it (stored dates, log and analytics stamps,
// file names). It reads the system clock and the system's local offset, unless it has been set (a
// test, or the command line): then it starts at the moment given and runs on with the world's real
// time, to the millisecond, so a headless run reads the same times on every run; or, held, it
// stands still.
class WallClock final : public Service {
 public:
  explicit WallClock(const Time& _time) : m_Time(&_time) {}

  static WallClock& Of(World& _world);
  // The time of the current world's clock; the system's when no world is current or none was set up.
  static WallTime CurrentNow();
  static WallTime SystemNow();

  WallTime Now() const;
  // From now on the clock reads _now plus the real time passed since this call.
  void Set(const WallTime& _now);
  // From now on the clock stands at _now until it is set again (tests of exact times).
  void Hold(const WallTime& _now);
  void UseSystem() { m_SetTo.reset(); }
  bool IsSet() const { return m_SetTo.has_value(); }

 private:
  const Time* m_Time;
  std::optional<WallTime> m_SetTo;
  double m_SetAtRealTime = 0.0;
  bool m_Running = true;
};

}  // namespace Engine
