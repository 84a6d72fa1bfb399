#pragma once

#include <string>

namespace Zarvo::Core {

// A float as the default number form writes it: at most seven significant digits, no exponent,
// "10" for 10, "7.06" for a computed 7.0599995, "12.5" for 12.5. "0" for a value that is not a
// number.
std::string DefaultNumber(float _value);
// Rounded to a whole number (format "0").
std::string WholeNumber(float _value);

}  // namespace Zarvo::Core
