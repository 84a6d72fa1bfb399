#pragma once

#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// Shown while a rival's board is viewed; its close button returns to the player's board.
class ViewScreen : public Screen<ViewScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  ViewScreen();

  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);
  // Back to the clicker board, then "ViewModeDeActive" with no payload.
  void OnClickClose();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
