/*
 * Turns floating-point coin amounts into 64-bit whole coins, with the range checked before the
 * cast.
 */
#include "game/core/saturating.h"

#include <algorithm>
#include <cmath>

namespace Zarvo::Core {

std::int64_t WholeCoins(double _amount) {
  if (std::isnan(_amount)) return 0;
  const double coins = std::trunc(_amount);
  // -2^63 and 2^63 are exactly representable; every double strictly between converts.
  constexpr double kEnd = 9223372036854775808.0;
  // Tested before the cast, which is undefined out of range; 2^63 itself is already one past the
  // largest value.
  if (coins >= kEnd) return std::numeric_limits<std::int64_t>::max();
  if (coins <= -kEnd) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(coins);
}

std::int64_t PaidCoins(double _amount) { return std::max<std::int64_t>(WholeCoins(_amount), 0); }

}  // namespace Zarvo::Core
