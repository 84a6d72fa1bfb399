#pragma once

#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// Shown while the level waits for the player; its button starts play.
class WaitPlayerActScreen : public Screen<WaitPlayerActScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  WaitPlayerActScreen();

  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);
  // Tells the game manager that the player acted, which ends the wait.
  void OnClickPlayBtn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
