#pragma once

#include <span>
#include <string>
#include <string_view>

namespace Engine {

// The name of _known closest to _given by edits (a letter added, dropped, changed or two swapped),
// when it is close enough to be a typo of it: at most a third of its letters, and at least 2. Empty
// when none is.
std::string NearestName(std::string_view _given, std::span<const std::string_view> _known);

// The tail of a warning about an unknown name: "; did you mean m_Speed?" or nothing.
std::string DidYouMean(std::string_view _given, std::span<const std::string_view> _known);

}  // namespace Engine
