#pragma once

#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// Shown while a rival's board is viewed; its close button returns to the player's board.
class ViewScreen : public EventScreen<ViewScreen> {
 public:
  ViewScreen();

  // Back to the clicker board, then "ViewModeDeActive" with no payload.
  void OnClickClose();
};

}  // namespace Zarvo::UI
