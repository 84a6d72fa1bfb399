#pragma once

#include <glm/glm.hpp>

#include "engine/core/service.h"

namespace Engine {

class World;

// The scene-wide look the renderer reads: fog and ambient light. Plain data; anyone may change it
// (the debug options, an effect that switches fog off for one camera).
class RenderSettings final : public Service {
 public:
  // The world's render settings, made on first use.
  static RenderSettings& Of(World& _world);

  bool m_Fog = false;
  glm::vec4 m_FogColor{0.5F, 0.5F, 0.5F, 1.0F};
  glm::vec4 m_AmbientColor{0.2F, 0.2F, 0.2F, 1.0F};
};

}  // namespace Engine
