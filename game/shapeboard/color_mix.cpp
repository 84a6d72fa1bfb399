/*
 * Sums the colours and divides by their count: opaque red and blue give (0.5, 0, 0.5, 1).
 */
#include "game/shapeboard/color_mix.h"

namespace Zarvo::Game {

glm::vec4 CombineColors(const std::vector<glm::vec4>& _colors) {
  if (_colors.empty()) return glm::vec4(1.0F);
  glm::vec4 sum(0.0F);
  for (const glm::vec4& color : _colors) sum += color;
  return sum / static_cast<float>(_colors.size());
}

}  // namespace Zarvo::Game
