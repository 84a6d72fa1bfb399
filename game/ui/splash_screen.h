#pragma once

#include "engine/ui/slider.h"
#include "game/core/event_payload.h"
#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// Covers the level loads: shown when a level is cleared, hidden a second after the next one is
// set up, with a slider following the load. By default only the first load after start is covered.
class SplashScreen : public EventScreen<SplashScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  SplashScreen();

  Engine::Ref<Engine::UI::Slider> m_LoadingSlider;
  bool m_ShowEveryLoad = false;

  int GetShowCount() const { return m_ShowCount; }

  void Show(const Managers::EventPayload& _payload) override;
  // Hides one second of game time later.
  void Hide(const Managers::EventPayload& _payload) override;

 protected:
  void OnUpdate() override;

 private:
  int m_ShowCount = 0;
};

}  // namespace Zarvo::UI
