#pragma once

#include <cstdint>
#include <functional>

#include "game/data/local_variables.h"
#include "game/effects/reward_animator.h"
#include "game/ui/currency_bar.h"

namespace Zarvo::UI {

// What the completed and the failed screens share in handing out a level's coins.
struct EndScreenReward {
  using Action = std::function<void()>;
  using ProductionType = Data::LocalVariables::ProductionType;

  // The local variables' production type (Prototype without the asset).
  static ProductionType Production();
  static std::int64_t PlayerCoins();
  static std::int64_t InGameCoins();
  // Counts the bar from the player's coins to that plus _amount.
  static void CountBar(CurrencyBar* _bar, std::int64_t _amount);
  // The flying coins with their two actions; without an animator both run at once.
  static void Fly(Game::RewardAnimator* _animator, Action _onStart, Action _onComplete);
  // Leaves the level for the next one, or for the same one again. A level's end is the natural
  // break for an interstitial: one is asked for here (the ads manager keeps its cooldown).
  static void NextLevel();
  static void RestartLevel();
};

}  // namespace Zarvo::UI
