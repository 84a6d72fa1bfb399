#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"

namespace Engine::UI {

// Scales a canvas to the screen: reference pixels to screen pixels, blending (in log space) the
// scale that fits the reference width (match 0) with the one that fits its height (match 1).
class CanvasScaler final : public Component {
 public:
  glm::vec2 m_ReferenceResolution{1080.0F, 1920.0F};
  float m_MatchWidthOrHeight = 0.0F;

  float ScaleFactor(const glm::vec2& _screenSize) const {
    return ScaleFactor(_screenSize, m_ReferenceResolution, m_MatchWidthOrHeight);
  }
  static float ScaleFactor(const glm::vec2& _screenSize, const glm::vec2& _reference, float _match);
};

}  // namespace Engine::UI
