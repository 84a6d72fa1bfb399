/*
 * Splits an abbreviated amount into number and suffix by cutting the last character off the text
 * Utilities formats.
 */
#include "game/core/pretty_value.h"

#include <cstdlib>

#include "game/core/utilities.h"

namespace Zarvo::Core::Data {

std::string PrettyValue::GetPrettyValue(std::int64_t _number) { return Utilities::Utilities::GetPrettyValue(_number); }

std::string PrettyValue::Text() const { return GetPrettyValue(m_LongValue); }

float PrettyValue::Number() const {
  if (m_LongValue < 1000) return static_cast<float>(m_LongValue);
  std::string text = Text();
  // From 1000 up the text ends in one suffix letter: 12500 gives "12.5K", leaving "12.5".
  text.pop_back();
  return std::strtof(text.c_str(), nullptr);
}

std::string PrettyValue::Suffix() const {
  if (m_LongValue < 1000) return {};
  const std::string text = Text();
  return text.substr(text.size() - 1);
}

}  // namespace Zarvo::Core::Data
