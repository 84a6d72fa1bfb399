/*
 * Turns the engine's real time into the seconds a boost timer counts. Step measures from the marks
 * its last call left, and Restart sets the same marks without counting anything.
 */
#include "game/economy/counted_clock.h"

#include <algorithm>

#include "engine/core/world.h"
#include "game/economy/ads_manager.h"

namespace Zarvo::UI {

double CountedClock::AdSeconds() {
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  return ads != nullptr ? ads->m_AdSeconds : 0.0;
}

float CountedClock::Step() {
  const Engine::World* world = Engine::World::Current();
  if (world == nullptr) return 0.0F;
  const Engine::Time& time = world->GetTime();
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  const bool adShowing = ads != nullptr && ads->m_isAdShowing;
  float seconds = adShowing ? 0.0F : time.UnscaledDeltaTime();
  if (m_RealTime >= 0.0 && time.FrameCount() > m_Frame + 1) {
    // Updates were missed. With marks of 100 s real time and 5 s of ads, and now 130 s and 25 s,
    // 30 - 20 = 10 s count; a negative result counts as 0.
    const double missed = (time.RealTime() - m_RealTime) - (AdSeconds() - m_AdSeconds);
    seconds = static_cast<float>(std::max(missed, 0.0));
  }
  m_Frame = time.FrameCount();
  m_RealTime = time.RealTime();
  m_AdSeconds = AdSeconds();
  return seconds;
}

void CountedClock::Restart() {
  const Engine::World* world = Engine::World::Current();
  if (world == nullptr) return;
  // As if read in this frame: the next frame's step is that frame's time alone.
  m_Frame = world->GetTime().FrameCount();
  m_RealTime = world->GetTime().RealTime();
  m_AdSeconds = AdSeconds();
}

}  // namespace Zarvo::UI
