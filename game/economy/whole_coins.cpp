#include "game/economy/whole_coins.h"

#include <cmath>
#include <limits>

namespace Zarvo::Economy {

std::int64_t WholeCoins(double _amount) {
  const double coins = std::trunc(_amount);
  if (!(coins > 0.0)) return 0;
  // 2^63 is exactly representable; every double below it converts without overflow.
  if (coins >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(coins);
}

}  // namespace Zarvo::Economy
