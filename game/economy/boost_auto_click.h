#pragma once

#include "game/core/event_payload.h"
#include "game/economy/duration_boost.h"
#include "game/kit/tutorial.h"

namespace Zarvo::UI {

// The game runs faster while it lasts, as if the player kept tapping (the tap controller's second
// booster factor), with a hand hint over the board.
class Boost_AutoClick : public DurationBoost {
 public:
  void BoostActive() override;
  void BoostDeActive() override;
  std::string PopUpText() const override;
};

// Shows its hint (a tapping hand) while the auto-click boost runs.
class AutoClickHand : public Tutorial {
 public:
  // The hand pulses as if it tapped.
  void Show() override;
  void Hide() override;
  void OnBoostActive_AutoClick(const Managers::EventPayload& _payload);
  void OnBoostDeActive_AutoClick(const Managers::EventPayload& _payload);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zarvo::UI
