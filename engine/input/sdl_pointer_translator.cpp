/*
 * Maps one SDL event to at most one pointer event and keeps no state between calls. Mouse
 * positions pass through unscaled under the one id kMouse, while touches keep SDL's finger id,
 * which lets several be followed at once.
 */
#include "engine/input/sdl_pointer_translator.h"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

namespace Engine {

namespace {
PointerEvent Make(PointerEvent::Kind _kind, std::int64_t _pointer, const glm::vec2& _position) {
  PointerEvent e;
  e.m_Kind = _kind;
  e.m_Pointer = _pointer;
  e.m_WindowPosition = _position;
  return e;
}
}  // namespace

std::optional<PointerEvent> SdlPointerTranslator::Translate(const SDL_Event& _event, const glm::vec2& _windowSize) {
  using Kind = PointerEvent::Kind;
  switch (_event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const SDL_MouseButtonEvent& b = _event.button;
      if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return std::nullopt;
      const Kind kind = _event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up;
      return Make(kind, PointerEvent::kMouse, {static_cast<float>(b.x), static_cast<float>(b.y)});
    }
    case SDL_MOUSEMOTION: {
      const SDL_MouseMotionEvent& m = _event.motion;
      // Motion without the left button held is mere hovering; it belongs to no press, so it gives
      // no Move.
      if (m.which == SDL_TOUCH_MOUSEID || (m.state & SDL_BUTTON_LMASK) == 0) return std::nullopt;
      return Make(Kind::Move, PointerEvent::kMouse, {static_cast<float>(m.x), static_cast<float>(m.y)});
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& f = _event.tfinger;
      const Kind kind = _event.type == SDL_FINGERDOWN ? Kind::Down : _event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
      // With a 540 by 960 window, a touch at (0.5, 0.25) lands on pixel (270, 240).
      return Make(kind, static_cast<std::int64_t>(f.fingerId), glm::vec2(f.x, f.y) * _windowSize);
    }
    default: return std::nullopt;
  }
}

}  // namespace Engine
