#pragma once

#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// Shown while the level waits for the player; its button starts play.
class WaitPlayerActScreen : public EventScreen<WaitPlayerActScreen> {
 public:
  WaitPlayerActScreen();

  // Tells the game manager that the player acted, which ends the wait.
  void OnClickPlayBtn();
};

}  // namespace Zarvo::UI
