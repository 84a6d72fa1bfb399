#pragma once

#include <string>

namespace Zarvo::Game {

// The seconds between two payments of a shape or curve board, as its content file gives them. A
// period that is not a positive number would pay every frame, so it is replaced by the default.
class EarningPeriod {
 public:
  static constexpr float kDefault = 10.0F;

  // The period to use. A replaced one is logged as one warning naming _board and the value given
  // when _warn is set (a board built twice from one file warns once).
  static float Checked(float _period, const std::string& _board, bool _warn = true);
};

}  // namespace Zarvo::Game
