#include "game/core/utilities.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/core/wall_clock.h"
#include "game/core/coroutine_starter.h"

namespace Zarvo::Core::Utilities {

namespace {

constexpr std::array<const char*, 6> kSuffixes = {"", "K", "M", "B", "T", "Q"};

// In single precision, as the form is defined: 10^12 is 999,999,995,904 as a float, whose double
// logarithm falls just short of 12 and would keep the lower suffix ("1000B").
int SuffixIndex(float _value) {
  const float exponent = std::log10(_value) / 3.0F;
  if (!std::isfinite(exponent) || exponent < 0.0F) return 0;  // negative values log to NaN: no suffix
  return std::min(static_cast<int>(exponent), static_cast<int>(kSuffixes.size()) - 1);
}

// Formats with at most _decimals decimal digits (0 or 1), rounding half away from zero on the
// value's seven significant digits, as a float prints. With _digitForZero false, a value that
// rounds to 0 prints nothing ("#"); otherwise "0".
std::string FormatNumber(float _value, int _decimals, bool _digitForZero) {
  if (!std::isfinite(_value)) return "0";
  const bool negative = _value < 0.0F;
  // Seven significant digits: mantissa M and exponent e, value = M * 10^(e - 6).
  // to_chars writes what printf's "%.6e" writes, without the locale and stream machinery.
  char buffer[32];
  const auto written = std::to_chars(buffer, buffer + sizeof(buffer) - 1, std::fabs(static_cast<double>(_value)),
                                     std::chars_format::scientific, 6);
  *written.ptr = '\0';
  const char* e = std::strchr(buffer, 'e');
  const int exp10 = std::atoi(e + 1);
  std::int64_t mantissa = 0;
  for (const char* p = buffer; p < e; ++p)
    if (*p >= '0' && *p <= '9') mantissa = mantissa * 10 + (*p - '0');
  // Scale to units of 10^-_decimals.
  const int shift = exp10 - 6 + _decimals;
  std::int64_t scaled = mantissa;
  if (shift >= _decimals) {
    // A whole number of seven significant digits and zeros; written as digits, since past 10^18 it
    // does not fit in 64 bits.
    return std::string(negative ? "-" : "") + std::to_string(mantissa) +
           std::string(static_cast<std::size_t>(shift - _decimals), '0');
  }
  if (shift >= 0) {
    for (int i = 0; i < shift; ++i) scaled *= 10;
  } else {
    std::int64_t divisor = 1;
    for (int i = 0; i < -shift && i < 18; ++i) divisor *= 10;
    scaled = -shift > 18 ? 0 : (mantissa + divisor / 2) / divisor;  // half away from zero
  }
  if (scaled == 0) return _digitForZero ? "0" : "";
  std::string out = negative ? "-" : "";
  if (_decimals == 0) return out + std::to_string(scaled);
  out += std::to_string(scaled / 10);
  if (scaled % 10 != 0) out += "." + std::to_string(scaled % 10);
  return out;
}

float Scale(float _value, int _index) {
  const float divisor = std::pow(10.0F, static_cast<float>(3 * _index));
  return _value / divisor;
}

}  // namespace

std::string Utilities::GetPrettyValue(std::int64_t _number) {
  const auto f = static_cast<float>(_number);
  const int k = _number == 0 ? 0 : SuffixIndex(f);
  // Without a suffix the amount is written in full, exactly.
  if (k == 0) return std::to_string(_number);
  return FormatNumber(Scale(f, k), 1, true) + kSuffixes[static_cast<std::size_t>(k)];
}

std::string Utilities::GetPrettyValue(float _number) {
  const int k = _number == 0.0F ? 0 : SuffixIndex(_number);
  if (k == 0) return FormatNumber(_number, 0, false);
  return FormatNumber(Scale(_number, k), 1, true) + kSuffixes[static_cast<std::size_t>(k)];
}

namespace {
Engine::Routine DelayThenCall(float _delay, std::function<void()> _action) {
  co_await Engine::WaitSeconds{std::max(0.0F, _delay)};
  if (_action) _action();
}
}  // namespace

void Utilities::DelayedCall(float _delay, std::function<void()> _action) {
  CoroutineStarter::Start(DelayThenCall(_delay, std::move(_action)), "Delayed Call");
}

double Utilities::SystemTimeInMilliseconds() { return Engine::WallClock::CurrentNow().MillisecondsSinceEpoch(); }

glm::vec3 Utilities::Vector3Clamp(const glm::vec3& _pos, const glm::vec3& _minPos, const glm::vec3& _maxPos) {
  return glm::clamp(_pos, _minPos, _maxPos);
}

glm::vec3 Utilities::EulerAngleClamp(const glm::vec3& _pos, const glm::vec3& _minPos, const glm::vec3& _maxPos) {
  glm::vec3 out;
  for (int i = 0; i < 3; ++i)
    out[i] = _pos[i] > 180.0F ? std::clamp(_pos[i], _minPos[i] + 360.0F, 361.0F) : std::clamp(_pos[i], -1.0F, _maxPos[i]);
  return out;
}

void Utilities::LerpLocalPosition(Engine::SceneObject& _target, const glm::vec3& _targetPos, float _t) {
  auto& tr = _target.GetTransform();
  tr.SetLocalPosition(glm::mix(tr.GetLocalPosition(), _targetPos, std::clamp(_t, 0.0F, 1.0F)));
}

void Utilities::LerpPosition(Engine::SceneObject& _target, const glm::vec3& _targetPos, float _t) {
  auto& tr = _target.GetTransform();
  tr.SetPosition(glm::mix(tr.GetPosition(), _targetPos, std::clamp(_t, 0.0F, 1.0F)));
}

void Utilities::LerpLocalRotation(Engine::SceneObject& _target, const glm::vec3& _eulerAngles, float _t) {
  auto& tr = _target.GetTransform();
  tr.SetLocalEulerAngles(glm::mix(tr.GetLocalEulerAngles(), _eulerAngles, std::clamp(_t, 0.0F, 1.0F)));
}

void Utilities::LerpRotation(Engine::SceneObject& _target, const glm::vec3& _eulerAngles, float _t) {
  auto& tr = _target.GetTransform();
  tr.SetRotation(glm::slerp(tr.GetRotation(), Engine::Transform::QuatFromEuler(_eulerAngles), std::clamp(_t, 0.0F, 1.0F)));
}

glm::vec3 Utilities::RandomVector3(const glm::vec3& _min, const glm::vec3& _max) {
  return {Engine::Random::Range(_min.x, _max.x), Engine::Random::Range(_min.y, _max.y),
          Engine::Random::Range(_min.z, _max.z)};
}

}  // namespace Zarvo::Core::Utilities
