#pragma once

#include <glm/glm.hpp>

namespace Zarvo::UI {

// How a screen's canvas fits the device: phones match the reference width, tablets (a diagonal of
// 7.5 inches or more) its height.
struct ScreenFit {
  static constexpr float kTabletInches = 7.5F;

  static float DiagonalInches(const glm::vec2& _pixels, float _dpi);
  // 1 (match height) for a tablet, 0 (match width) otherwise; a screen without a sound dots-per-inch
  // counts as a phone.
  static float MatchValue(const glm::vec2& _pixels, float _dpi);
};

}  // namespace Zarvo::UI
