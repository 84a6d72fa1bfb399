#pragma once

#include <cstdint>
#include <limits>

namespace Zarvo::Core {

// Coin arithmetic on values a save file or a remote section may have set to anything: a result
// beyond the 64-bit range clamps to its end instead of wrapping (or being undefined).
constexpr std::int64_t SaturatingAdd(std::int64_t _a, std::int64_t _b) {
  std::int64_t sum = 0;
  if (!__builtin_add_overflow(_a, _b, &sum)) return sum;
  return _b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

constexpr std::int64_t SaturatingSub(std::int64_t _a, std::int64_t _b) {
  std::int64_t difference = 0;
  if (!__builtin_sub_overflow(_a, _b, &difference)) return difference;
  return _b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

constexpr std::int64_t SaturatingMul(std::int64_t _a, std::int64_t _b) {
  std::int64_t product = 0;
  if (!__builtin_mul_overflow(_a, _b, &product)) return product;
  return (_a < 0) != (_b < 0) ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

constexpr std::int64_t SaturatingNegate(std::int64_t _a) {
  return _a == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -_a;
}

// A coin amount computed in floating point, as whole coins: truncated towards zero and clamped to
// the 64-bit range (an infinity to its end); a value that is not a number is no coins.
std::int64_t WholeCoins(double _amount);

// The whole coins of a payment: as WholeCoins, and nothing when the amount is not above zero.
std::int64_t PaidCoins(double _amount);

}  // namespace Zarvo::Core
