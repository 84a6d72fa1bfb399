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

constexpr std::int64_t SaturatingNegate(std::int64_t _a) {
  return _a == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -_a;
}

}  // namespace Zarvo::Core
