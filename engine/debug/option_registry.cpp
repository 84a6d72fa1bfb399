/*
 * Keeps one world's option sets and lets callers read, change and run their entries by name. A
 * write through Set looks the option up, checks and converts a copy of the value in Accepts, and
 * only then calls the option's setter, so a refused value leaves the option untouched. Lookups
 * scan the sets in the order they were added.
 */
#include "engine/debug/option_registry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

#include "engine/core/world.h"

namespace Engine {

OptionRegistry& OptionRegistry::Of(World& _world) {
  // Looking first matters: a second AddService would point the world's slot at a new, empty
  // registry.
  if (auto* registry = _world.GetService<OptionRegistry>()) return *registry;
  return _world.AddService<OptionRegistry>();
}

bool OptionRegistry::Add(std::shared_ptr<OptionSet> _set) {
  if (!_set) return false;
  // Only titles are compared. Two sets may still share an option name, and Find then returns the
  // one from the set added first.
  for (const auto& set : m_Sets)
    if (set->m_Title == _set->m_Title) return false;
  m_Sets.push_back(std::move(_set));
  return true;
}

const Option* OptionRegistry::Find(const std::string& _name) const {
  for (const auto& set : m_Sets)
    for (const Option& option : set->m_Options)
      if (option.m_Name == _name) return &option;
  return nullptr;
}

const OptionAction* OptionRegistry::FindAction(const std::string& _name) const {
  for (const auto& set : m_Sets)
    for (const OptionAction& action : set->m_Actions)
      if (action.m_Name == _name) return &action;
  return nullptr;
}

namespace {

bool AsNumber(const Option::Value& _value, double& _out) {
  if (const auto* i = std::get_if<std::int64_t>(&_value)) {
    _out = static_cast<double>(*i);
    return true;
  }
  if (const auto* d = std::get_if<double>(&_value)) {
    _out = *d;
    return true;
  }
  // A bool or a text is not a number here, so true is refused for an Int option rather than read
  // as 1.
  return false;
}

}  // namespace

bool OptionRegistry::Accepts(const Option& _option, Option::Value& _value, std::string& _error) {
  switch (_option.m_Type) {
    case Option::Type::Bool:
      if (std::holds_alternative<bool>(_value)) return true;
      _error = _option.m_Name + ": expects on or off";
      return false;
    case Option::Type::Text:
      if (std::holds_alternative<std::string>(_value)) return true;
      _error = _option.m_Name + ": expects a text";
      return false;
    default:
      break;
  }
  double number = 0.0;
  if (!AsNumber(_value, number) || !std::isfinite(number)) {
    _error = _option.m_Name + ": expects a finite number";
    return false;
  }
  const bool whole = _option.m_Type != Option::Type::Float;
  // A double with no fraction passes: 3.0 is stored as the integer 3, while 2.5 is refused.
  if (whole && number != std::floor(number)) {
    _error = _option.m_Name + ": expects a whole number";
    return false;
  }
  if (_option.m_Type == Option::Type::Float) {
    // The setters store floats: a larger number would become infinity there.
    const double largest = std::numeric_limits<float>::max();
    number = std::clamp(number, -largest, largest);
  }
  double low = _option.m_HasRange ? _option.m_Min : -std::numeric_limits<double>::max();
  double high = _option.m_HasRange ? _option.m_Max : std::numeric_limits<double>::max();
  // The type's own limits narrow the declared range: a UInt32 option with range -5 to 10 accepts 0
  // to 10. This also keeps the cast to int64 below within bounds.
  if (_option.m_Type == Option::Type::UInt32) {
    low = std::max(low, 0.0);
    high = std::min(high, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
  } else if (_option.m_Type == Option::Type::Int) {
    low = std::max(low, static_cast<double>(std::numeric_limits<std::int32_t>::min()));
    high = std::min(high, static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  }
  if (number < low || number > high) {
    std::ostringstream out;
    out << _option.m_Name << ": " << number << " is outside " << low << " to " << high;
    _error = out.str();
    return false;
  }
  if (whole)
    _value = static_cast<std::int64_t>(number);
  else
    _value = number;
  return true;
}

bool OptionRegistry::Set(const std::string& _name, const Option::Value& _value, std::string& _error) const {
  const Option* option = Find(_name);
  if (option == nullptr || !option->m_Set) {
    _error = "no option named \"" + _name + "\"";
    return false;
  }
  // Accepts may rewrite the value's type, so it works on a copy. Setters of whole-number options
  // thus receive an int64, and Float setters a double.
  Option::Value value = _value;
  if (!Accepts(*option, value, _error)) return false;
  option->m_Set(value);
  return true;
}

bool OptionRegistry::Run(const std::string& _name) const {
  const OptionAction* action = FindAction(_name);
  if (action == nullptr || !action->m_Run) return false;
  action->m_Run();
  return true;
}

std::string OptionRegistry::Format(const Option::Value& _value) {
  struct Visitor {
    std::string operator()(bool _b) const { return _b ? "true" : "false"; }
    std::string operator()(std::int64_t _i) const { return std::to_string(_i); }
    std::string operator()(double _d) const {
      std::ostringstream out;
      // The stream's default precision gives six significant digits, so 0.1 held as a float shows
      // as 0.1, and 1234567.0 as 1.23457e+06.
      out << _d;
      return out.str();
    }
    std::string operator()(const std::string& _s) const { return _s; }
  };
  return std::visit(Visitor{}, _value);
}

}  // namespace Engine
