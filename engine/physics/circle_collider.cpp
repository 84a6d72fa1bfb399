/*
 * Keeps a circle's radius from going negative and writes its centre and scaled radius into the
 * Box2D shape.
 */
#include "engine/physics/circle_collider.h"

#include <algorithm>

#include <box2d/box2d.h>

namespace Engine {

void CircleCollider::SetRadius(float _radius) {
  m_Radius = std::max(0.0F, _radius);
  MarkShapeDirty();
}

void CircleCollider::ApplyShape(b2Shape& _shape, const glm::vec2& _scale, const glm::vec2& _center) const {
  auto& circle = static_cast<b2CircleShape&>(_shape);
  circle.m_p.Set(_center.x, _center.y);
  // Radius 0.5 at scale (2, 3) gives 1.5.
  circle.m_radius = m_Radius * std::max(_scale.x, _scale.y);
}

}  // namespace Engine
