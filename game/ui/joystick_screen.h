#pragma once

#include <glm/glm.hpp>

#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// The layer of a joystick control during play; the gear board has none, so it draws nothing.
class JoystickScreen : public Screen<JoystickScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  JoystickScreen();

  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);
  // Writes the stick's position to the log.
  void OnJoystickMove(const glm::vec2& _position);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
