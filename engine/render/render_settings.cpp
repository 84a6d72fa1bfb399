/*
 * Holds the colour and fog formulas that painting evaluates with the world's current settings.
 * Nothing is cached, so a changed field counts from the next call.
 */
#include "engine/render/render_settings.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"

namespace Engine {

RenderSettings& RenderSettings::Of(World& _world) {
  if (auto* settings = _world.GetService<RenderSettings>()) return *settings;
  return _world.AddService<RenderSettings>();
}

glm::vec3 RenderSettings::LightFactor() const {
  return glm::vec3(m_LightColor) * (m_LightIntensity * kKeyLightShare) + glm::vec3(m_AmbientColor);
}

float RenderSettings::FogAmount(float _distance) const {
  if (!m_Fog) return 0.0F;
  const float span = m_FogEndDistance - m_FogStartDistance;
  // Without a positive span the ramp becomes a hard step at the end distance, which also avoids
  // dividing by zero. With 30 to 70, distance 40 gives 0.25.
  if (span <= 0.0F) return _distance >= m_FogEndDistance ? 1.0F : 0.0F;
  return std::clamp((_distance - m_FogStartDistance) / span, 0.0F, 1.0F);
}

}  // namespace Engine

namespace Engine {

glm::vec4 RenderSettings::SkyColor(const glm::vec4& _authored) const {
  const glm::vec3 rgb(_authored);
  const float grey = glm::dot(rgb, glm::vec3(0.2126F, 0.7152F, 0.0722F));
  // Saturation above 1 pushes channels away from grey, possibly out of range, hence the final
  // clamp.
  const glm::vec3 saturated = glm::mix(glm::vec3(grey), rgb, std::max(m_Sky.m_Saturation, 0.0F));
  return {glm::clamp(saturated * std::max(m_Sky.m_Intensity, 0.0F), 0.0F, 1.0F), 1.0F};
}

float RenderSettings::FogBandAmount(float _depthBelow) const {
  if (!m_FogBand.m_Enabled || _depthBelow <= 0.0F || m_FogBand.m_Density <= 0.0F) return 0.0F;
  // Opacity approaches the colour's alpha but does not exceed it: density 0.05 at depth 20 gives
  // about 0.63 of it.
  return std::clamp(1.0F - std::exp(-m_FogBand.m_Density * _depthBelow), 0.0F, 1.0F) * m_FogBand.m_Color.a;
}

}  // namespace Engine
