#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace Zarvo::Game {

// The colour of a crossing ball or curve: the channel-wise mean, alpha included; white for none.
glm::vec4 CombineColors(const std::vector<glm::vec4>& _colors);

}  // namespace Zarvo::Game
