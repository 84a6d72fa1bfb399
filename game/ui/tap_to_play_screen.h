#pragma once

#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// Shown while the tap-to-play state runs; its button passes that state.
class TapToPlayScreen : public EventScreen<TapToPlayScreen> {
 public:
  TapToPlayScreen();

  // Reports "btn_taptoplay_tapped" and passes the wait of the "WaitTapToPlay" state, when that
  // state's action is the wait for a tap.
  void OnClickPlayBtn();
};

}  // namespace Zarvo::UI
