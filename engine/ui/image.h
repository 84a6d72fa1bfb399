#pragma once

#include "engine/ui/graphic.h"

namespace Engine::UI {

// A coloured shape filling its rectangle: a box (optionally with rounded corners or as an outline),
// a circle or a ring fitted to the shorter side. Every picture of the game is drawn in code.
class Image final : public Graphic {
 public:
  enum class Shape { Box, Circle, Ring };

  Shape m_Shape = Shape::Box;
  float m_CornerRadius = 0.0F;  // canvas units
  float m_OutlineWidth = 0.0F;  // 0: filled (box), otherwise the band's width; rings use it too
  float m_FillAmount = 1.0F;    // share of a ring drawn, clockwise from the top

  void Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
             float _alpha) const override;
};

}  // namespace Engine::UI
