#pragma once

#include <glm/glm.hpp>

#include "engine/render/drawable.h"

namespace Engine {

// A rectangle with rounded corners centred on its object; filled, or an outline of the given width
// drawn inside the size.
class RoundedRect final : public Drawable {
 public:
  RoundedRect() : Drawable(Kind::RoundedRect) {}

  glm::vec2 m_Size{1.0F, 1.0F};
  float m_CornerRadius = 0.1F;  // clamped to half the shorter side
  float m_OutlineWidth = 0.0F;  // 0: filled
};

}  // namespace Engine
