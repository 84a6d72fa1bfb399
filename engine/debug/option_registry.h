#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/service.h"

namespace Engine {

class World;

// One tunable value of an options object, as the testers' panel lists it: a name, a category to
// group it under, a type, a range or a step, and the object's own getter and setter.
struct Option {
  enum class Type { Bool, Int, UInt32, Float, Text };
  using Value = std::variant<bool, std::int64_t, double, std::string>;

  std::string m_Name;
  std::string m_Category;
  Type m_Type = Type::Float;
  // Numbers only. With m_HasRange a value outside [m_Min, m_Max] is refused; m_Step is the
  // panel's increment (0: none). A Float beyond a float's range is clamped to it first.
  bool m_HasRange = false;
  double m_Min = 0.0;
  double m_Max = 0.0;
  double m_Step = 0.0;
  std::function<Value()> m_Get;
  std::function<void(const Value&)> m_Set;
};

// A button of an options object.
struct OptionAction {
  std::string m_Name;
  std::string m_Category;
  std::function<void()> m_Run;
};

// An options object as the panel sees it.
struct OptionSet {
  std::string m_Title;
  std::vector<Option> m_Options;
  std::vector<OptionAction> m_Actions;
};

// The option containers registered with the testers' panel. Values set through it are checked
// against the option's type and range first, so a test (or the panel) can drive every option
// without a window and a bad value never reaches a setter.
class OptionRegistry final : public Service {
 public:
  static OptionRegistry& Of(World& _world);

  // Adds a container once: a second one with the same title is ignored (false).
  bool Add(std::shared_ptr<OptionSet> _set);
  const std::vector<std::shared_ptr<OptionSet>>& Sets() const { return m_Sets; }

  // The option or action of that name in any container, or null.
  const Option* Find(const std::string& _name) const;
  const OptionAction* FindAction(const std::string& _name) const;

  // Checks and sets; false with a one-line reason in _error when the option is unknown, the value
  // has the wrong type or lies outside the range.
  bool Set(const std::string& _name, const Option::Value& _value, std::string& _error) const;
  // Runs an action; false when there is none of that name.
  bool Run(const std::string& _name) const;

  // Checks a value against one option (numbers of another numeric type are converted).
  static bool Accepts(const Option& _option, Option::Value& _value, std::string& _error);
  // The value as the panel shows it.
  static std::string Format(const Option::Value& _value);

 private:
  std::vector<std::shared_ptr<OptionSet>> m_Sets;
};

}  // namespace Engine
