#include "game/core/number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace Zarvo::Core {

std::string DefaultNumber(float _value) {
  if (!std::isfinite(_value)) return "0";
  // Seven significant digits, as much as a float holds: a computed 7.06 is stored as 7.0599995 and
  // must read 7.06. Written out in plain digits, never with an exponent.
  char rounded[32];
  const auto general = std::to_chars(rounded, rounded + sizeof(rounded), _value, std::chars_format::general, 7);
  float value = _value;
  std::from_chars(rounded, general.ptr, value);
  char text[64];
  const auto result = std::to_chars(text, text + sizeof(text), value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string WholeNumber(float _value) {
  if (!std::isfinite(_value)) return "0";
  return std::to_string(std::llround(static_cast<double>(_value)));
}

}  // namespace Zarvo::Core
