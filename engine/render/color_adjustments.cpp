/*
 * Computes the colour adjustments for one RGB value at a time. Apply runs the enabled steps in a
 * fixed order and clamps only at the end, so a step may push a channel out of range and a later
 * one bring it back.
 */
#include "engine/render/color_adjustments.h"

#include <cmath>

namespace Engine {

namespace {
constexpr float kPi = 3.14159265358979F;
// Rec. 709 luma weights; they add up to 1, so a grey has its own value as luma and saturation
// leaves it alone.
const glm::vec3 kLuma{0.2126F, 0.7152F, 0.0722F};
}  // namespace

bool ColorAdjustments::IsIdentity() const {
  return !m_Active || (m_PostExposure == 0.0F && m_Contrast == 0.0F && m_ColorFilter == glm::vec4(1.0F) &&
                       m_HueShift == 0.0F && m_Saturation == 0.0F);
}

glm::vec3 ColorAdjustments::ShiftHue(const glm::vec3& _rgb, float _degrees) {
  // Rotation about the grey axis in YIQ: keeps luma, turns the chroma by the angle.
  const float a = _degrees * kPi / 180.0F;
  const float c = std::cos(a);
  const float s = std::sin(a);
  // The weights of y add up to 1 and those of i and q to 0, so a grey has no chroma and comes out
  // nearly unchanged at any angle.
  const float y = 0.299F * _rgb.r + 0.587F * _rgb.g + 0.114F * _rgb.b;
  const float i = 0.596F * _rgb.r - 0.274F * _rgb.g - 0.322F * _rgb.b;
  const float q = 0.211F * _rgb.r - 0.523F * _rgb.g + 0.312F * _rgb.b;
  const float i2 = i * c - q * s;
  const float q2 = i * s + q * c;
  return {y + 0.956F * i2 + 0.621F * q2, y - 0.272F * i2 - 0.647F * q2, y - 1.106F * i2 + 1.703F * q2};
}

glm::vec3 ColorAdjustments::Apply(const glm::vec3& _rgb) const {
  if (!m_Active) return _rgb;
  glm::vec3 c = _rgb * std::exp2(m_PostExposure);
  // Scales the distance from mid grey: at 100, 0.75 becomes 1.0; at -100 every channel becomes
  // 0.5.
  if (m_Contrast != 0.0F) c = (c - glm::vec3(0.5F)) * (1.0F + m_Contrast / 100.0F) + glm::vec3(0.5F);
  c *= glm::vec3(m_ColorFilter);
  if (m_HueShift != 0.0F) c = ShiftHue(c, m_HueShift);
  if (m_Saturation != 0.0F) {
    const float luma = glm::dot(c, kLuma);
    // At -100 the factor is 0 and only the luma is left; at 100 the distance from grey doubles.
    c = glm::vec3(luma) + (c - glm::vec3(luma)) * (1.0F + m_Saturation / 100.0F);
  }
  return glm::clamp(c, glm::vec3(0.0F), glm::vec3(1.0F));
}

}  // namespace Engine
