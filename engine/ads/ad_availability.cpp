/*
 * Converts the availability setting between text and value, and decides for one load at a time
 * whether an ad comes. Parse yields a rate from 0 to 1 or a reason for refusal, and DrawFill uses
 * the rate only for the Fill kind.
 */
#include "engine/ads/ad_availability.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/random.h"

namespace Engine {

std::optional<AdAvailability> AdAvailability::Parse(std::string_view _text, std::string& _error) {
  AdAvailability out;
  if (_text == "always") return out;
  if (_text == "never") {
    out.m_Kind = Kind::Never;
    out.m_FillRate = 0.0F;
    return out;
  }
  constexpr std::string_view kFill = "fill=";
  if (_text.starts_with(kFill)) {
    const std::string_view number = _text.substr(kFill.size());
    float rate = 0.0F;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), rate);
    // from_chars stops at the first character it can't use, so the end check refuses "fill=0.5x".
    // It also accepts "nan" and "inf", hence isfinite.
    if (!number.empty() && ec == std::errc() && end == number.data() + number.size() && std::isfinite(rate) &&
        rate >= 0.0F && rate <= 1.0F) {
      out.m_Kind = Kind::Fill;
      out.m_FillRate = rate;
      return out;
    }
    _error = "ad fill rate \"" + std::string(number) + "\" is not a number from 0 to 1";
    return std::nullopt;
  }
  _error = "ad availability \"" + std::string(_text) + "\" is not always, never or fill=P";
  return std::nullopt;
}

std::string AdAvailability::ToText() const {
  switch (m_Kind) {
    case Kind::Always:
      return "always";
    case Kind::Never:
      return "never";
    case Kind::Fill:
      break;
  }
  char buffer[32];
  // Without a precision, to_chars writes the shortest digits that read back as the same float:
  // 0.25F gives "fill=0.25".
  const auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), m_FillRate);
  return "fill=" + std::string(buffer, ec == std::errc() ? end : buffer);
}

bool AdAvailability::DrawFill() const {
  switch (m_Kind) {
    case Kind::Always:
      return true;
    case Kind::Never:
      return false;
    case Kind::Fill:
      break;
  }
  // Both ends are settled without a draw, so they leave the random sequence untouched.
  if (m_FillRate >= 1.0F) return true;
  if (m_FillRate <= 0.0F) return false;
  return Random::Value() < m_FillRate;
}

}  // namespace Engine
