#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "engine/render/drawable.h"

namespace Engine {

// A ribbon left behind by a moving object: it records the object's world position each frame and
// forgets points older than m_Time seconds. It narrows from m_StartWidth at the object to
// m_EndWidth at its oldest point and fades to transparent along the way.
class Trail final : public Drawable {
 public:
  struct Point {
    glm::vec3 m_Position{0.0F};
    double m_Time = 0.0;  // game time the point was recorded
  };

  Trail() : Drawable(Kind::Trail) {}

  float m_Time = 0.5F;
  float m_StartWidth = 0.1F;
  float m_EndWidth = 0.0F;
  float m_MinVertexDistance = 0.02F;  // a new point only once the object has moved this far
  bool m_Emitting = true;

  void Clear() { m_Points.clear(); }
  // Oldest first; the object's current position is not among them until recorded.
  const std::deque<Point>& GetPoints() const { return m_Points; }

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  std::deque<Point> m_Points;
};

}  // namespace Engine
