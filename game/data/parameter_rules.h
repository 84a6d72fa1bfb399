#pragma once

#include <functional>
#include <limits>
#include <span>
#include <string>
#include <string_view>

#include "game/data/remote_parameters.h"

namespace Zarvo::Data::Remote {

// The safety table of the remote parameters: one row per key of Parameters, in field order. A row
// with a reason bounds the value where the game would hang, crash or divide by it; the other rows
// take any value of the key's type, since the designer decides the balance.
struct ParameterRule {
  const char* m_Key;
  double m_Min = -std::numeric_limits<double>::infinity();
  double m_Max = std::numeric_limits<double>::infinity();
  bool m_AboveMin = false;      // the value must be strictly greater than m_Min
  const char* m_Why = nullptr;  // what goes wrong outside the range; null: no range

  bool Accepts(double _value) const;
  // "> 0", ">= 0", "0 to 100000".
  std::string RangeText() const;
};

std::span<const ParameterRule> ParameterRules();
const ParameterRule* FindParameterRule(std::string_view _key);

// Puts every value outside its range back to _fallback's value for that key (the default of a new
// record when that one is outside too), calling _warn once per key with a line that names it.
void ApplyParameterRules(Parameters& _parameters, const Parameters& _fallback,
                         const std::function<void(const std::string&)>& _warn);
// The same with a new record as the fallback.
void ApplyParameterRules(Parameters& _parameters, const std::function<void(const std::string&)>& _warn);

}  // namespace Zarvo::Data::Remote
