#pragma once

#include <string>
#include <string_view>

namespace Zarvo::Core {

// The fully qualified name of a type, as the compiler spells it ("Zarvo::Managers::EventManager").
template <class T>
std::string FullTypeName() {
  std::string_view pretty = __PRETTY_FUNCTION__;
  const std::string_view marker = "T = ";
  const auto start = pretty.find(marker);
  if (start == std::string_view::npos) return std::string(pretty);
  pretty.remove_prefix(start + marker.size());
  const auto end = pretty.find_first_of(";]");
  return std::string(pretty.substr(0, end));
}

}  // namespace Zarvo::Core
