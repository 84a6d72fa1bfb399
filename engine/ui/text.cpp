/*
 * Draws a line of text, with an optional round badge before it, and keeps the text registered with
 * the world's canvas system while enabled. Paint takes an anchor from the alignment, settles the
 * font size, then draws the badge and moves the anchor past it before drawing the text. The size
 * must be settled first, since the badge, the gap and the measured width all follow from it.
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
  const bool badge = m_Badge.m_Fill.a > 0.0F && !m_Text.empty();
  float fontSize = m_FontSize;
  if (m_ShrinkToFit && !m_Text.empty() && _size.x > 0.0F) {
    // Text and badge both scale with the font size, so one ratio makes the line fit.
    const float line = _painter.MeasureText(_at, m_Text, fontSize, m_Bold).x +
                       (badge ? (m_Badge.m_Scale + 0.2F) * fontSize : 0.0F);
    // Only ever shrinks, and m_FontSize stays as set: size 36 with a 200-wide line in a 100-wide
    // rectangle draws at 17.64.
    if (line > _size.x) fontSize *= 0.98F * _size.x / line;  // a hair under: glyphs round up
  }
  if (badge) {
    // The badge and the text share the line: the pair is placed as the text alone would be.
    const float diameter = m_Badge.m_Scale * fontSize;
    const float gap = 0.2F * fontSize;
    const float width = _painter.MeasureText(_at, m_Text, fontSize, m_Bold).x;
    float left = anchor.x;
    // With font size 10, scale 0.8 and text 30 wide, the pair is 8 + 2 + 30 = 40, so it starts 20
    // left of the anchor.
    if (align == TextAlignment::Center) left -= 0.5F * (diameter + gap + width);
    if (align == TextAlignment::Right) left -= diameter + gap + width;
    Affine2D disc = _at;
    disc.m_Origin = _at.Apply({left + 0.5F * diameter, anchor.y});
    glm::vec4 fill = m_Badge.m_Fill;
    fill.a *= _alpha * GetDrawColor().a;
    _painter.Disc(disc, 0.5F * diameter, fill);
    glm::vec4 rim = m_Badge.m_Rim;
    rim.a *= _alpha * GetDrawColor().a;
    if (rim.a > 0.0F) _painter.Ring(disc, 0.38F * diameter, 0.07F * diameter, 1.0F, rim);
    anchor.x = left + diameter + gap;
    // The anchor is now the text's left edge, whatever m_Alignment says.
    align = TextAlignment::Left;
  }
  Affine2D at = _at;
  at.m_Origin = _at.Apply(anchor);
  _painter.Text(at, m_Text, fontSize, m_Bold, align, color);
}

void Text::OnEnable() { CanvasSystem::Of(GetWorld()).AddText(*this); }

void Text::OnDisable() {
  // Does nothing when the world has no canvas system.
  if (auto* system = GetWorld().GetService<CanvasSystem>()) system->RemoveText(*this);
}

}  // namespace Engine::UI
