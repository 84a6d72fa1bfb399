#pragma once

#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// Shown while a duel runs (from its start or a revive's return to its end).
class DuelScreen : public Screen<DuelScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  DuelScreen();

  void Show(const Managers::EventPayload& _payload);
  void Hide(const Managers::EventPayload& _payload);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
