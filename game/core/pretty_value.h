#pragma once

#include <cstdint>
#include <string>

namespace Zarvo::Core::Data {

// An amount in the abbreviated form used for every coin amount shown ("12.5K", "3M").
class PrettyValue {
 public:
  explicit PrettyValue(std::int64_t _value) : m_LongValue(_value) {}

  // The abbreviated text.
  std::string Text() const;
  // The number part: the value itself below 1000, else the abbreviated text without its suffix.
  float Number() const;
  // The suffix: empty below 1000, else the last character of the abbreviated text.
  std::string Suffix() const;

  static std::string GetPrettyValue(std::int64_t _number);

 private:
  std::int64_t m_LongValue;
};

}  // namespace Zarvo::Core::Data
