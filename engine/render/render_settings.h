#pragma once

#include <glm/glm.hpp>

#include "engine/core/service.h"

namespace Engine {

class World;

// The scene-wide look the renderer reads: fog, ambient and key light. Plain data; anyone may change
// it (the debug options, an effect that switches fog off for one camera).
//
// A world drawable's colour is m_Color.rgb x (key light x intensity x kKeyLightShare + ambient),
// clamped, then mixed towards m_FogColor by distance from the camera when fog is on (linear from
// m_FogStartDistance to m_FogEndDistance), then its emission is added. With the defaults the light
// factor is exactly 1, so colours show as authored.
class RenderSettings final : public Service {
 public:
  static constexpr float kKeyLightShare = 0.8F;

  // The world's render settings, made on first use.
  static RenderSettings& Of(World& _world);

  bool m_Fog = false;
  glm::vec4 m_FogColor{0.5F, 0.5F, 0.5F, 1.0F};
  float m_FogStartDistance = 30.0F;
  float m_FogEndDistance = 70.0F;
  glm::vec4 m_AmbientColor{0.2F, 0.2F, 0.2F, 1.0F};
  glm::vec4 m_LightColor{1.0F};
  float m_LightIntensity = 1.0F;

  // The light factor above, per channel.
  glm::vec3 LightFactor() const;
  // The fog share at a distance from the camera: 0 without fog.
  float FogAmount(float _distance) const;
};

}  // namespace Engine
