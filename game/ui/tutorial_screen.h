#pragma once

#include "engine/core/component.h"
#include "game/core/event_payload.h"
#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// The layer of the first-play tutorial: shown when play starts while the tutorial is not
// completed, and then kept for the rest of the run.
class TutorialScreen : public EventScreen<TutorialScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  // The tutorial controller in use, under this screen's content; the screen only holds it.
  Engine::Ref<Engine::Component> m_TutorialController;

  TutorialScreen();

  void Show(const Managers::EventPayload& _payload) override;
};

}  // namespace Zarvo::UI
