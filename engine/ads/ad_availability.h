#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// How often the simulated network has an ad to give: every load, none, or each load with a
// probability (the fill rate).
struct AdAvailability {
  enum class Kind { Always, Never, Fill };

  Kind m_Kind = Kind::Always;
  float m_FillRate = 1.0F;

  // "always", "never" or "fill=P" with P a number from 0 to 1. Empty with a one-line reason else.
  static std::optional<AdAvailability> Parse(std::string_view _text, std::string& _error);
  // The text Parse reads back.
  std::string ToText() const;
  // Whether one load gets an ad; a fill rate draws from the engine's shared random generator.
  bool DrawFill() const;
};

}  // namespace Engine
