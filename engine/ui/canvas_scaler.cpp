/*
 * Turns the width and height ratios, with inputs clamped so neither logarithm meets zero, into one
 * scale.
 */
#include "engine/ui/canvas_scaler.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

float CanvasScaler::ScaleFactor(const glm::vec2& _screenSize, const glm::vec2& _reference, float _match) {
  const glm::vec2 reference = glm::max(_reference, glm::vec2(1.0F));
  const glm::vec2 screen = glm::max(_screenSize, glm::vec2(1.0F));
  const float match = std::clamp(_match, 0.0F, 1.0F);
  const float logWidth = std::log2(screen.x / reference.x);
  const float logHeight = std::log2(screen.y / reference.y);
  // Width ratio 2, height ratio 1 and match 0.5 give 2^0.5, about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace Engine::UI
