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

  // A two-colour sky behind the world, top of the screen to bottom, in place of the camera's
  // background colour while it is on.
  struct Sky {
    bool m_Enabled = false;
    glm::vec4 m_TopColor{0.153F, 0.643F, 0.949F, 1.0F};
    glm::vec4 m_BottomColor{0.153F, 0.643F, 0.949F, 1.0F};
    float m_Intensity = 1.0F;
    float m_Saturation = 1.0F;  // 0: grey, 1: as authored
  } m_Sky;
  // A haze over the world below a height: clear at m_Height, thickening downwards by m_Density
  // per world unit.
  struct FogBand {
    bool m_Enabled = false;
    glm::vec4 m_Color{0.153F, 0.643F, 0.949F, 1.0F};
    float m_Density = 0.05F;
    float m_Height = 0.0F;
  } m_FogBand;

  // The light factor above, per channel.
  glm::vec3 LightFactor() const;
  // The fog share at a distance from the camera: 0 without fog.
  float FogAmount(float _distance) const;
  // A sky colour after intensity and saturation.
  glm::vec4 SkyColor(const glm::vec4& _authored) const;
  // The fog band's opacity at _depthBelow world units under its height (0 above it or when off).
  float FogBandAmount(float _depthBelow) const;
};

}  // namespace Engine
