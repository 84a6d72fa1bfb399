#include "engine/physics/box_collider.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace Engine {

namespace {
// Box2D needs a polygon with some area (its mass is divided by it).
constexpr float kMinHalfExtent = 0.0005F;
}  // namespace

void BoxCollider::SetSize(const glm::vec2& _size) {
  m_Size = glm::max(_size, glm::vec2(0.0F));
  MarkShapeDirty();
}

void BoxCollider::ApplyShape(b2Shape& _shape, const glm::vec2& _scale, const glm::vec2& _center) const {
  auto& box = static_cast<b2PolygonShape&>(_shape);
  const float hx = std::max(kMinHalfExtent, 0.5F * m_Size.x * _scale.x);
  const float hy = std::max(kMinHalfExtent, 0.5F * m_Size.y * _scale.y);
  box.SetAsBox(hx, hy, b2Vec2(_center.x, _center.y), 0.0F);
}

}  // namespace Engine
