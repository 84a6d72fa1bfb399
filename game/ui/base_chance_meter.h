#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "game/data/callback_list.h"

namespace Zarvo::UI {

// What the completed screen needs of the end-of-level reward multiplier: start it with the plain
// reward, then hear the amount the player chose, through one of two callbacks. The chance meter
// derives from it; without one the completed screen offers its next button instead.
class BaseChanceMeter : public Engine::Component {
 public:
  // The multiplied reward, after a watched rewarded video.
  Data::CallbackList<std::int64_t> onRewardClaimed;
  // The plain reward.
  Data::CallbackList<std::int64_t> onRewardCollected;

  virtual void Setup(std::int64_t _reward) = 0;
  // Shows _reward and the meter at rest, at once (the screen opens before the meter starts).
  virtual void Fill(std::int64_t /*_reward*/) {}
};

}  // namespace Zarvo::UI
