/*
 * Draws from one process-wide generator, so each draw shifts what later callers get.
 */
#include "engine/core/random.h"

namespace Engine {

std::mt19937_64& Random::Generator() {
  static std::mt19937_64 generator(0x5A52564FULL);
  return generator;
}

void Random::Seed(std::uint64_t _seed) { Generator().seed(_seed); }

int Random::Range(int _min, int _maxExclusive) {
  // An empty or reversed range returns _min without a draw and leaves the sequence where it was.
  if (_maxExclusive <= _min) return _min;
  std::uniform_int_distribution<int> dist(_min, _maxExclusive - 1);
  return dist(Generator());
}

float Random::Range(float _min, float _max) {
  if (_max <= _min) return _min;
  // The shift keeps 53 bits, which a double holds exactly; dividing by the largest such value,
  // 2^53 - 1, makes 1 reachable.
  const double unit = static_cast<double>(Generator()() >> 11) * (1.0 / 9007199254740991.0);  // [0, 1]
  return static_cast<float>(_min + (_max - _min) * unit);
}

float Random::Value() { return Range(0.0F, 1.0F); }

}  // namespace Engine
