/*
 * Counts play time without a touch on the board and shows the reminder when enough has passed.
 * Touches reset one clock in OnTouchStart; OnUpdate advances both and decides.
 */
#include "game/ui/tap_to_speed_up_tutorial.h"

#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/economy/ads_manager.h"
#include "game/economy/pop_up_queue.h"
#include "game/gearboard/board_context.h"
#include "game/gearboard/tap_tap_controller.h"

namespace Zarvo::UI {

void TapToSpeedUpTutorial::OnEnable() {
  m_TouchId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(
      this, [this](const Engine::Finger& _finger) { OnTouchStart(_finger); });
}

void TapToSpeedUpTutorial::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_TouchId); }

void TapToSpeedUpTutorial::OnTouchStart(const Engine::Finger& _finger) {
  // A touch on the interface does not count as tapping the board, so the clock runs on.
  if (Game::BoardContext::IsPlaying() && !_finger.m_IsOverInterface) m_Timer = 0.0F;
}

void TapToSpeedUpTutorial::OnUpdate() {
  if (!Game::BoardContext::IsPlaying()) return;
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  if (ads == nullptr || !ads->m_isAdShowing) {
    const float delta = GetWorld().GetTime().UnscaledDeltaTime();
    m_Timer += delta;
    m_SinceShown += delta;
  }
  // The auto tap boost taps already: no need to ask the player to.
  const Game::TapTapController* taps = Game::TapTapController::Instance();
  const bool autoTapping = taps != nullptr && taps->m_BoosterAutoClickMultiplier > 1.0F;
  // Nor under a popup the player is answering.
  const bool due = m_Timer > m_ShowDelay && Game::BoardContext::IsTutorialCompleted() && !autoTapping &&
                   !PopUpQueue::Of(GetWorld()).IsAnyOpen();
  // Shown at 10 s and dismissed by a touch at 15 s, the reminder is due again just after 25 s, but
  // m_SinceShown is then only about 15, so it stays hidden until about 70 s. One already on show
  // is not affected.
  if (due && !m_Shown && m_SinceShown < m_RepeatDelay) return;
  if (due && !m_Shown) m_SinceShown = 0.0F;
  m_Shown = due;
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(m_Shown);
}

}  // namespace Zarvo::UI
