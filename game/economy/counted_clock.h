#pragma once

#include <cstdint>

namespace Zarvo::UI {

// The clock of a boost's countdown or cooldown: real time that stands still while an ad shows,
// read once per update of the timer's component. Frame after frame it gives the frame's real time
// (0 under an ad); after updates were missed (its screen was hidden behind the duel or an end
// screen) it gives the real time since the last update less the time ads were shown meanwhile, so
// the timer keeps real time whatever the screen.
class CountedClock {
 public:
  // The seconds to count in this update.
  float Step();
  // Counting starts again from now: the time since the last update is not counted.
  void Restart();

 private:
  static double AdSeconds();

  std::uint64_t m_Frame = 0;
  double m_RealTime = -1.0;  // < 0: never read
  double m_AdSeconds = 0.0;
};

}  // namespace Zarvo::UI
