#pragma once

#include <glm/glm.hpp>

namespace Engine {

// The colour-adjustment post effect: exposure, contrast, a colour filter, a hue shift and
// saturation, applied in that order to every colour a camera draws. The renderer applies it to the
// vertex colours of the pass, which is exact for the flat-coloured shapes and tinted text it draws,
// and costs nothing per pixel.
struct ColorAdjustments {
  bool m_Active = false;
  float m_PostExposure = 0.0F;  // stops
  float m_Contrast = 0.0F;      // -100..100
  glm::vec4 m_ColorFilter{1.0F};
  float m_HueShift = 0.0F;    // degrees, -180..180
  float m_Saturation = 0.0F;  // -100..100

  bool IsIdentity() const;
  glm::vec3 Apply(const glm::vec3& _rgb) const;
  // Rotates a colour's hue by _degrees (in a luminance-preserving colour space).
  static glm::vec3 ShiftHue(const glm::vec3& _rgb, float _degrees);
};

}  // namespace Engine
