#pragma once

#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// Shown while the tap-to-play state runs; its button passes that state.
class TapToPlayScreen : public Screen<TapToPlayScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  TapToPlayScreen();

  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);
  // Reports "btn_taptoplay_tapped" and passes the wait of the "WaitTapToPlay" state, when that
  // state's action is the wait for a tap.
  void OnClickPlayBtn();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
