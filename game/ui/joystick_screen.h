#pragma once

#include <glm/glm.hpp>

#include "game/core/event_payload.h"
#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// The layer of a joystick control during play; the gear board has none, so it draws nothing.
class JoystickScreen : public EventScreen<JoystickScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  JoystickScreen();

  void Show(const Managers::EventPayload& _payload) override;
  // Writes the stick's position to the log.
  void OnJoystickMove(const glm::vec2& _position);
};

}  // namespace Zarvo::UI
