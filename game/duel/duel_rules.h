#pragma once

#include <cstdint>
#include <vector>

namespace Zarvo::Game {

// The duel's arithmetic, apart from the scene so that it is checked on its own.
struct DuelRules {
  // The opponent's army total: _playerTotal × _percent / 100 in integers, truncated, plus
  // _extraLevels; never below 0 and saturated at the int range.
  static int OpponentTarget(int _playerTotal, int _percent, int _extraLevels = 0);

  // A match's coins: _timer × _multiplier × (_totalIncome / 10) in single precision, truncated
  // towards zero; a negative or not-a-number result pays 0, a huge or infinite one the 64-bit limit.
  static std::int64_t Reward(float _timer, float _multiplier, float _totalIncome);

  // The ladder position met for a saved index: the saved one inside the ladder, the first below
  // it, and at or past its end the hardest opponent (the highest difficulty, the last of equals).
  // -1 for an empty ladder.
  static int OpponentIndex(int _savedIndex, const std::vector<int>& _difficulties);

  // One frame of a side's tap speed-up: the time left after _realDelta, and the speed it gives.
  struct Speed {
    float m_Duration = 0.0F;
    float m_Speed = 0.0F;
  };
  static constexpr float kMaxSpeedDuration = 50.0F;
  static Speed SpeedStep(float _duration, float _realDelta, float _baseSpeed, float _tapMultiplier);
};

}  // namespace Zarvo::Game
