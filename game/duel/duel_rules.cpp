/*
 * Pure functions for the duel's numbers: they read nothing but their arguments and keep no state,
 * so calls may come in any order.
 */
#include "game/duel/duel_rules.h"

#include <cmath>
#include <limits>

#include "game/core/saturating.h"

namespace Zarvo::Game {

int DuelRules::OpponentTarget(int _playerTotal, int _percent, int _extraLevels) {
  // Multiplied in 64 bits before dividing, so large totals do not overflow. 55 at 90 percent is
  // 49.5, cut to 49.
  const std::int64_t target = static_cast<std::int64_t>(_playerTotal) * _percent / 100 + _extraLevels;
  if (target <= 0) return 0;
  return target > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : static_cast<int>(target);
}

std::int64_t DuelRules::Reward(float _timer, float _multiplier, float _totalIncome) {
  return Core::PaidCoins(static_cast<double>(_timer * _multiplier * (_totalIncome / 10.0F)));
}

int DuelRules::OpponentIndex(int _savedIndex, const std::vector<int>& _difficulties) {
  if (_difficulties.empty()) return -1;
  if (_savedIndex < 0) return 0;
  if (static_cast<std::size_t>(_savedIndex) < _difficulties.size()) return _savedIndex;
  int hardest = 0;
  for (std::size_t i = 1; i < _difficulties.size(); ++i)
    if (_difficulties[i] >= _difficulties[static_cast<std::size_t>(hardest)]) hardest = static_cast<int>(i);
  return hardest;
}

DuelRules::Speed DuelRules::SpeedStep(float _duration, float _realDelta, float _baseSpeed, float _tapMultiplier) {
  const float left = _duration - _realDelta;
  if (left < 0.0F) return {0.0F, _baseSpeed};
  if (left > kMaxSpeedDuration) return {kMaxSpeedDuration, _baseSpeed * _tapMultiplier};
  // 0.5 seconds less 0.1 leaves 0.4 at the tapped speed; exactly 0 already gives the base speed.
  return {left, left > 0.0F ? _baseSpeed * _tapMultiplier : _baseSpeed};
}

}  // namespace Zarvo::Game
