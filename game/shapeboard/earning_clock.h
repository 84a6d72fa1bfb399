#pragma once

namespace Zarvo::Game {

// Whether a board's payment is due at game time _now: a whole _period after _last, the time of the
// last payment (or of the board's start). When it is, _last moves to _now. A NaN never pays.
inline bool TakeDuePayment(double& _last, double _now, float _period) {
  if (!(_now - _last > static_cast<double>(_period))) return false;
  _last = _now;
  return true;
}

}  // namespace Zarvo::Game
