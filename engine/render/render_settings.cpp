#include "engine/render/render_settings.h"

#include <algorithm>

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
  if (span <= 0.0F) return _distance >= m_FogEndDistance ? 1.0F : 0.0F;
  return std::clamp((_distance - m_FogStartDistance) / span, 0.0F, 1.0F);
}

}  // namespace Engine
