#pragma once

#include "engine/physics/collider.h"

namespace Engine {

// A circle; its radius grows with the larger of the object's x and y scales.
class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float _radius = 0.5F) : m_Radius(_radius < 0.0F ? 0.0F : _radius) {}

  ShapeType GetShapeType() const override { return ShapeType::Circle; }
  float GetRadius() const { return m_Radius; }
  void SetRadius(float _radius);

 protected:
  void ApplyShape(b2Shape& _shape, const glm::vec2& _scale, const glm::vec2& _center) const override;

 private:
  float m_Radius;
};

}  // namespace Engine
