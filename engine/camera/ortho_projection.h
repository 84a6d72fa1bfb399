#pragma once

#include <glm/glm.hpp>

namespace Engine {

// An orthographic view of the x-y plane, looking along +z. Screen points are pixels from the
// bottom-left corner of the screen, x to the right and y up; the z of a screen point is the distance
// ahead of the camera along its view axis.
struct OrthoProjection {
  glm::vec3 m_Position{0.0F, 0.0F, -10.0F};
  float m_OrthographicSize = 5.0F;  // half the visible height, in world units
  glm::vec2 m_ScreenSize{1080.0F, 1920.0F};

  // Width over height.
  float Aspect() const;
  // The visible width and height in world units.
  glm::vec2 ViewSize() const;
  glm::vec3 ScreenToWorld(const glm::vec3& _screen) const;
  glm::vec3 WorldToScreen(const glm::vec3& _world) const;
};

}  // namespace Engine
