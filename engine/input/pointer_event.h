#pragma once

#include <cstdint>
#include <limits>

#include <glm/glm.hpp>

namespace Engine {

// A raw press, move or release of a pointer (a touch or the mouse), in window pixels from the
// top-left corner with y down, as the window system and screenshots count them.
struct PointerEvent {
  enum class Kind { Down, Move, Up };

  static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();

  Kind m_Kind = Kind::Down;
  std::int64_t m_Pointer = 0;  // the touch's id, or kMouse
  glm::vec2 m_WindowPosition{0.0F};
};

}  // namespace Engine
