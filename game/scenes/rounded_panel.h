#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/scene_object.h"
#include "engine/render/rounded_rect.h"

namespace Zarvo::Game {

// A flat rounded panel drawn under a board's pieces (tiles, slots, price tags).
inline Engine::RoundedRect& AddRoundedPanel(Engine::SceneObject& _object, const glm::vec2& _size,
                                            const glm::vec4& _color, int _order, float _cornerRadius,
                                            float _outline = 0.0F) {
  auto& rect = _object.AddComponent<Engine::RoundedRect>();
  rect.m_Size = _size;
  rect.m_CornerRadius = _cornerRadius;
  rect.m_OutlineWidth = _outline;
  rect.m_Color = _color;
  rect.m_SortingOrder = _order;
  return rect;
}

}  // namespace Zarvo::Game
