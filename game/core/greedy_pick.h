#pragma once

#include <vector>

namespace Zarvo::Core::Utilities {

// The greedy pick of the duel army and the rival board: walk the values in order, take each one
// that keeps the running sum within the target; the first that does not, while something is left,
// makes the remainder the target and the walk starts again from the first value. Returns the
// positions taken, in the order taken. A walk that takes nothing ends the pick: with a first value
// above the remainder it would restart for ever.
template <class Value>
std::vector<int> GreedyPick(const std::vector<Value>& _values, Value _target) {
  std::vector<int> picked;
  for (;;) {
    Value sum{};
    bool restart = false;
    for (int i = 0; i < static_cast<int>(_values.size()) && !restart; ++i) {
      const Value value = _values[static_cast<std::size_t>(i)];
      if (sum + value <= _target) {
        picked.push_back(i);
        sum += value;
      } else if (_target - sum > Value{}) {
        _target -= sum;
        restart = true;
      }
    }
    if (!restart || sum <= Value{}) return picked;
  }
}

}  // namespace Zarvo::Core::Utilities
