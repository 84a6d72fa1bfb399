#include "game/kit/screen_fit.h"

#include <cmath>

namespace Zarvo::UI {

float ScreenFit::DiagonalInches(const glm::vec2& _pixels, float _dpi) {
  if (!(_dpi > 0.0F) || !std::isfinite(_dpi)) return 0.0F;
  const float w = _pixels.x / _dpi;
  const float h = _pixels.y / _dpi;
  return std::sqrt(w * w + h * h);
}

float ScreenFit::MatchValue(const glm::vec2& _pixels, float _dpi) {
  // Compared in squares so that exactly 7.5 inches is not lost to a rounded square root.
  if (!(_dpi > 0.0F) || !std::isfinite(_dpi)) return 0.0F;
  const double w = static_cast<double>(_pixels.x) / _dpi;
  const double h = static_cast<double>(_pixels.y) / _dpi;
  const double limit = static_cast<double>(kTabletInches);
  return w * w + h * h >= limit * limit ? 1.0F : 0.0F;
}

}  // namespace Zarvo::UI
