#pragma once

#include "engine/core/component.h"
#include "game/core/event_payload.h"
#include "game/ui/screen.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// The layer of the first-play tutorial: shown when play starts while the tutorial is not
// completed, and then kept for the rest of the run.
class TutorialScreen : public Screen<TutorialScreen> {
 public:
  using Screen::Hide;
  using Screen::Show;

  // The tutorial controller in use, under this screen's content; the screen only holds it.
  Engine::Ref<Engine::Component> m_TutorialController;

  TutorialScreen();

  void Show(const Managers::EventPayload& _payload);
  // Bound to no event.
  void Hide(const Managers::EventPayload& _payload);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
