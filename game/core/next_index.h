#pragma once

#include <limits>

namespace Zarvo::Core {

// index + 1 for a level index read from a save: the largest index stays where it is rather than
// overflowing. Both the level number shown and reported and the next level's index use it.
constexpr int NextIndex(int _index) { return _index == std::numeric_limits<int>::max() ? _index : _index + 1; }

}  // namespace Zarvo::Core
