#pragma once

#include <cstdint>

namespace Zarvo::Economy {

// A coin amount computed in floating point, as whole coins: truncated towards zero; beyond the
// balance's range it saturates, and a value that is not a number (or not above zero) pays nothing.
std::int64_t WholeCoins(double _amount);

}  // namespace Zarvo::Economy
