#pragma once

#include <optional>

#include <SDL2/SDL_events.h>
#include <glm/glm.hpp>

#include "engine/input/pointer_event.h"

namespace Engine {

// Turns SDL's mouse and touch events into pointer events. The left mouse button is a finger; touch
// positions (0 to 1 in SDL) are scaled to the window size. The mouse events SDL makes up from
// touches are dropped, so that a touch counts once.
class SdlPointerTranslator {
 public:
  static std::optional<PointerEvent> Translate(const SDL_Event& _event, const glm::vec2& _windowSize);
};

}  // namespace Engine
