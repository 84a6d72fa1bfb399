#pragma once

#include <cstdint>
#include <random>

namespace Engine {

// The shared, seedable random generator. Integer ranges exclude the upper bound, float ranges
// include both ends.
class Random {
 public:
  static void Seed(std::uint64_t _seed);
  static int Range(int _min, int _maxExclusive);
  static float Range(float _min, float _max);
  static float Value();  // in [0, 1]
  static std::mt19937_64& Generator();
};

}  // namespace Engine
