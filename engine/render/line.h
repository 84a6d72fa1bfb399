#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/render/drawable.h"

namespace Engine {

// A polyline of constant width through its points (in the object's space, or in world space).
class Line final : public Drawable {
 public:
  Line() : Drawable(Kind::Line) {}

  std::vector<glm::vec3> m_Points;
  float m_Width = 0.05F;
  bool m_Loop = false;          // joins the last point back to the first
  bool m_UseWorldSpace = false;  // points are world positions; the object's transform is ignored
};

}  // namespace Engine
