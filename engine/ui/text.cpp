/*
 * Paints the string at a point of its rectangle chosen by the alignment, and keeps the component
 * registered with the canvas system while it is enabled.
 */
#include "engine/ui/text.h"

#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/ui/canvas_system.h"

namespace Engine::UI {

void Text::Paint(Painter& _painter, const Affine2D& _at, const glm::vec2& _min, const glm::vec2& _size,
                 float _alpha) const {
  glm::vec4 color = GetDrawColor();
  color.a *= _alpha;
  glm::vec2 anchor = _min + glm::vec2(0.5F * _size.x, 0.5F * _size.y);
  TextAlignment align = TextAlignment::Center;
  if (m_Alignment == Alignment::Left) {
    anchor.x = _min.x;
    align = TextAlignment::Left;
  } else if (m_Alignment == Alignment::Right) {
    anchor.x = _min.x + _size.x;
    align = TextAlignment::Right;
  }
  Affine2D at = _at;
  // Only the origin moves, so the scale and rotation in the axes still apply to the text.
  at.m_Origin = _at.Apply(anchor);
  _painter.Text(at, m_Text, m_FontSize, m_Bold, align, color);
}

void Text::OnEnable() { CanvasSystem::Of(GetWorld()).AddText(*this); }

void Text::OnDisable() {
  // The world may have no canvas system at this point; then there is nothing to leave.
  if (auto* system = GetWorld().GetService<CanvasSystem>()) system->RemoveText(*this);
}

}  // namespace Engine::UI
