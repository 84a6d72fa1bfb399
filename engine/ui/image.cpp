/*
 * Draws the chosen shape through the painter, about the rectangle's centre.
 */
#include "engine/ui/image.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace Engine::UI {

void Image::Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
                  float _alpha) const {
  glm::vec4 color = GetDrawColor();
  color.a *= _alpha;
  Affine2D centre = _at;
  // The incoming origin is the pivot, so it is moved to the middle.
  centre.m_Origin = _at.Apply(_min + 0.5F * _size);
  const float radius = 0.5F * std::min(std::abs(_size.x), std::abs(_size.y));
  switch (m_Shape) {
    case Shape::Box:
      _painter.RoundedRect(centre, _size, m_CornerRadius, m_OutlineWidth, color);
      break;
    case Shape::Circle:
      _painter.Disc(centre, radius, color);
      break;
    case Shape::Ring:
      // Without an outline width the band is a tenth of the radius: 5 for radius 50.
      _painter.Ring(centre, radius, m_OutlineWidth > 0.0F ? m_OutlineWidth : 0.1F * radius, m_FillAmount, color);
      break;
  }
}

}  // namespace Engine::UI
