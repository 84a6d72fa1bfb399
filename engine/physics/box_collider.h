#pragma once

#include "engine/physics/collider.h"

namespace Engine {

// A rectangle of a full size in the object's local x and y, turned with the object about z.
class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(const glm::vec2& _size = glm::vec2(1.0F)) : m_Size(glm::max(_size, glm::vec2(0.0F))) {}

  ShapeType GetShapeType() const override { return ShapeType::Box; }
  const glm::vec2& GetSize() const { return m_Size; }
  void SetSize(const glm::vec2& _size);

 protected:
  void ApplyShape(b2Shape& _shape, const glm::vec2& _scale, const glm::vec2& _center) const override;

 private:
  glm::vec2 m_Size;
};

}  // namespace Engine
