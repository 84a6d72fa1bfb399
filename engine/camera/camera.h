#pragma once

#include <glm/glm.hpp>

#include "engine/camera/ortho_projection.h"
#include "engine/core/component.h"

namespace Engine {

// An orthographic camera placed by its object's position (its rotation is not used: it always
// looks along +z). The world camera shows the board and is the one the virtual cameras drive and
// finger picking looks through; the interface camera shows the UI canvas.
class Camera final : public Component {
 public:
  enum class Kind { World, Interface };

  explicit Camera(Kind _kind = Kind::World) : m_Kind(_kind) {}

  Kind GetKind() const { return m_Kind; }
  float GetOrthographicSize() const { return m_OrthographicSize; }
  void SetOrthographicSize(float _size) { m_OrthographicSize = _size; }
  const glm::vec4& GetBackgroundColor() const { return m_BackgroundColor; }
  void SetBackgroundColor(const glm::vec4& _color) { m_BackgroundColor = _color; }

  // The camera as it is now, with the screen size of the world's camera system.
  OrthoProjection GetProjection() const;
  glm::vec3 ScreenToWorldPoint(const glm::vec3& _screen) const { return GetProjection().ScreenToWorld(_screen); }
  glm::vec3 WorldToScreenPoint(const glm::vec3& _world) const { return GetProjection().WorldToScreen(_world); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Kind m_Kind;
  float m_OrthographicSize = 5.0F;
  glm::vec4 m_BackgroundColor{0.0F, 0.0F, 0.0F, 1.0F};
};

}  // namespace Engine
