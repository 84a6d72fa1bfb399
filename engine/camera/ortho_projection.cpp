/*
 * Converts between screen pixels and world units for an orthographic view. The visible height,
 * twice the orthographic size, sets one scale for both axes, and the width follows from the
 * aspect. The two conversions undo each other apart from rounding, since they use the same guarded
 * screen and size.
 */
#include "engine/camera/ortho_projection.h"

#include <algorithm>

namespace Engine {

namespace {
// A degenerate screen or lens (zero or negative) is read as the smallest sound one.
glm::vec2 SafeScreen(const glm::vec2& _size) { return glm::max(_size, glm::vec2(1.0F)); }
float SafeSize(float _size) { return std::max(_size, 1e-6F); }
}  // namespace

float OrthoProjection::Aspect() const {
  const glm::vec2 screen = SafeScreen(m_ScreenSize);
  return screen.x / screen.y;
}

glm::vec2 OrthoProjection::ViewSize() const {
  const float height = 2.0F * SafeSize(m_OrthographicSize);
  return {height * Aspect(), height};
}

glm::vec3 OrthoProjection::ScreenToWorld(const glm::vec3& _screen) const {
  const glm::vec2 screen = SafeScreen(m_ScreenSize);
  const float unitsPerPixel = 2.0F * SafeSize(m_OrthographicSize) / screen.y;
  const glm::vec2 fromCentre = (glm::vec2(_screen) - 0.5F * screen) * unitsPerPixel;
  return {m_Position.x + fromCentre.x, m_Position.y + fromCentre.y, m_Position.z + _screen.z};
}

glm::vec3 OrthoProjection::WorldToScreen(const glm::vec3& _world) const {
  const glm::vec2 screen = SafeScreen(m_ScreenSize);
  // With the defaults this is 1920 / 10 = 192 pixels per unit, so a point one unit right of the
  // camera lands at x = 540 + 192 = 732.
  const float pixelsPerUnit = screen.y / (2.0F * SafeSize(m_OrthographicSize));
  const glm::vec2 fromCentre = (glm::vec2(_world) - glm::vec2(m_Position)) * pixelsPerUnit;
  return {0.5F * screen.x + fromCentre.x, 0.5F * screen.y + fromCentre.y, _world.z - m_Position.z};
}

}  // namespace Engine
