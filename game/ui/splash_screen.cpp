/*
 * Shows and hides the loading cover on level events and copies the load's progress to the slider
 * each frame.
 */
#include "game/ui/splash_screen.h"

#include "game/core/game_events.h"
#include "game/core/utilities.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

SplashScreen::SplashScreen() {
  ShowOn(Events::LevelClearStart);
  HideOn(Events::LevelSetupEnd);
}

void SplashScreen::OnUpdate() {
  const Managers::GameManager* game = Managers::GameManager::Instance();
  if (Engine::UI::Slider* slider = m_LoadingSlider.Get(); slider != nullptr && game != nullptr)
    slider->SetValue(game->m_LevelLoadProgression);
}

void SplashScreen::Show(const Managers::EventPayload& /*_payload*/) {
  if (!m_ShowEveryLoad && m_ShowCount > 0) return;
  Show();
  // With m_ShowEveryLoad off the count stops at 1, so the test for less than 2 in the delayed hide
  // still passes.
  ++m_ShowCount;
}

void SplashScreen::Hide(const Managers::EventPayload& /*_payload*/) {
  // A Ref, because the screen may be gone when the second is over.
  Core::Utilities::Utilities::DelayedCall(1.0F, [self = Engine::Ref<SplashScreen>(this)] {
    SplashScreen* screen = self.Get();
    if (screen != nullptr && (screen->m_ShowEveryLoad || screen->m_ShowCount < 2)) screen->Hide();
  });
}

}  // namespace Zarvo::UI
