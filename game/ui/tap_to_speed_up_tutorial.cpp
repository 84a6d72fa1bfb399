/*
 * Counts the seconds of play since the last touch on the board and shows the reminder once they
 * exceed the delay. A touch only resets the timer; the next update hides the container.
 */
#include "game/ui/tap_to_speed_up_tutorial.h"

#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/economy/ads_manager.h"
#include "game/gearboard/board_context.h"

namespace Zarvo::UI {

void TapToSpeedUpTutorial::OnEnable() {
  m_TouchId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(
      this, [this](const Engine::Finger& _finger) { OnTouchStart(_finger); });
}

void TapToSpeedUpTutorial::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_TouchId); }

void TapToSpeedUpTutorial::OnTouchStart(const Engine::Finger& _finger) {
  if (Game::BoardContext::IsPlaying() && !_finger.m_IsOverInterface) m_Timer = 0.0F;
}

void TapToSpeedUpTutorial::OnUpdate() {
  if (!Game::BoardContext::IsPlaying()) return;
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  // Unscaled time keeps the wait the same length when the game runs faster. It also counts during
  // the tutorial, so the reminder can appear as soon as that is done.
  if (ads == nullptr || !ads->m_isAdShowing) m_Timer += GetWorld().GetTime().UnscaledDeltaTime();
  if (Engine::SceneObject* container = m_Container.Get())
    container->SetActive(m_Timer > m_ShowDelay && Game::BoardContext::IsTutorialCompleted());
}

}  // namespace Zarvo::UI
