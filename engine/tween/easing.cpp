/*
 * Computes easing curves from closed formulas, without any state. Evaluate settles the ends first,
 * so the formulas only see t strictly between 0 and 1 and needn't hit the ends exactly. An Out
 * form mirrors its In form, and an InOut form joins an accelerating and a decelerating half at the
 * middle.
 */
#include "engine/tween/easing.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158F;
constexpr float kBackInOut = kBack * 1.525F;

float OutBounce(float _t) {
  constexpr float n = 7.5625F;
  constexpr float d = 2.75F;
  if (_t < 1.0F / d) return n * _t * _t;
  if (_t < 2.0F / d) {
    _t -= 1.5F / d;
    return n * _t * _t + 0.75F;
  }
  if (_t < 2.5F / d) {
    _t -= 2.25F / d;
    return n * _t * _t + 0.9375F;
  }
  _t -= 2.625F / d;
  return n * _t * _t + 0.984375F;
}

float Power(float _t, int _n) {
  float r = 1.0F;
  for (int i = 0; i < _n; ++i) r *= _t;
  return r;
}

float In(float _t, int _n) { return Power(_t, _n); }
float Out(float _t, int _n) { return 1.0F - Power(1.0F - _t, _n); }
float InOut(float _t, int _n) {
  // The factor 2^(n-1) makes the halves meet at 0.5: for n = 3, t = 0.25 gives 4 * 0.0156 = 0.0625
  // and t = 0.75 gives 0.9375.
  return _t < 0.5F ? Power(2.0F, _n - 1) * Power(_t, _n) : 1.0F - Power(-2.0F * _t + 2.0F, _n) * 0.5F;
}

}  // namespace

float Easing::Evaluate(Type _type, float _t) {
  if (!(_t > 0.0F)) return 0.0F;  // also catches NaN
  if (_t >= 1.0F) return 1.0F;
  const float t = _t;
  switch (_type) {
    case Type::Linear: return t;
    case Type::InSine: return 1.0F - std::cos(t * kPi * 0.5F);
    case Type::OutSine: return std::sin(t * kPi * 0.5F);
    case Type::InOutSine: return -(std::cos(kPi * t) - 1.0F) * 0.5F;
    case Type::InQuad: return In(t, 2);
    case Type::OutQuad: return Out(t, 2);
    case Type::InOutQuad: return InOut(t, 2);
    case Type::InCubic: return In(t, 3);
    case Type::OutCubic: return Out(t, 3);
    case Type::InOutCubic: return InOut(t, 3);
    case Type::InQuart: return In(t, 4);
    case Type::OutQuart: return Out(t, 4);
    case Type::InOutQuart: return InOut(t, 4);
    case Type::InQuint: return In(t, 5);
    case Type::OutQuint: return Out(t, 5);
    case Type::InOutQuint: return InOut(t, 5);
    // Close to t = 0 this is still about 0.001; the exact zero comes from the check at the top.
    case Type::InExpo: return std::pow(2.0F, 10.0F * t - 10.0F);
    case Type::OutExpo: return 1.0F - std::pow(2.0F, -10.0F * t);
    case Type::InOutExpo:
      return t < 0.5F ? std::pow(2.0F, 20.0F * t - 10.0F) * 0.5F : (2.0F - std::pow(2.0F, -20.0F * t + 10.0F)) * 0.5F;
    case Type::InCirc: return 1.0F - std::sqrt(1.0F - t * t);
    case Type::OutCirc: return std::sqrt(1.0F - (t - 1.0F) * (t - 1.0F));
    case Type::InOutCirc:
      return t < 0.5F ? (1.0F - std::sqrt(1.0F - 4.0F * t * t)) * 0.5F
                      : (std::sqrt(1.0F - (-2.0F * t + 2.0F) * (-2.0F * t + 2.0F)) + 1.0F) * 0.5F;
    // Dips to about -0.1 near t = 0.42 before it rises, so the result can leave [0, 1].
    case Type::InBack: return (kBack + 1.0F) * t * t * t - kBack * t * t;
    case Type::OutBack: {
      const float u = t - 1.0F;
      return 1.0F + (kBack + 1.0F) * u * u * u + kBack * u * u;
    }
    case Type::InOutBack:
      return t < 0.5F ? (4.0F * t * t * ((kBackInOut + 1.0F) * 2.0F * t - kBackInOut)) * 0.5F
                      : ((2.0F * t - 2.0F) * (2.0F * t - 2.0F) * ((kBackInOut + 1.0F) * (t * 2.0F - 2.0F) + kBackInOut) +
                         2.0F) *
                            0.5F;
    case Type::InElastic: {
      // The sine repeats every 0.3 of t, and the 10.75 shift brings it to -1 as t reaches 1, which
      // the leading minus turns into an end value of 1.
      constexpr float c = 2.0F * kPi / 3.0F;
      return -std::pow(2.0F, 10.0F * t - 10.0F) * std::sin((t * 10.0F - 10.75F) * c);
    }
    case Type::OutElastic: {
      constexpr float c = 2.0F * kPi / 3.0F;
      return std::pow(2.0F, -10.0F * t) * std::sin((t * 10.0F - 0.75F) * c) + 1.0F;
    }
    case Type::InOutElastic: {
      constexpr float c = 2.0F * kPi / 4.5F;
      return t < 0.5F ? -(std::pow(2.0F, 20.0F * t - 10.0F) * std::sin((20.0F * t - 11.125F) * c)) * 0.5F
                      : std::pow(2.0F, -20.0F * t + 10.0F) * std::sin((20.0F * t - 11.125F) * c) * 0.5F + 1.0F;
    }
    case Type::InBounce: return 1.0F - OutBounce(1.0F - t);
    case Type::OutBounce: return OutBounce(t);
    case Type::InOutBounce:
      // Each half runs a whole bounce on doubled progress, scaled to half the height.
      return t < 0.5F ? (1.0F - OutBounce(1.0F - 2.0F * t)) * 0.5F : (1.0F + OutBounce(2.0F * t - 1.0F)) * 0.5F;
  }
  // Reached only by a value that is none of the listed types, which then eases linearly.
  return t;
}

}  // namespace Engine
