#pragma once

#include <cstdint>

#include "game/core/pretty_value.h"

namespace Zarvo::Game {

// The game's own helpers.
class CustomUtilities {
 public:
  static Core::Data::PrettyValue PrettyValue(std::int64_t _number) { return Core::Data::PrettyValue(_number); }
};

}  // namespace Zarvo::Game
