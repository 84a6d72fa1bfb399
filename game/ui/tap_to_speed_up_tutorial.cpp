#include "game/ui/tap_to_speed_up_tutorial.h"

#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/data/player_data.h"
#include "game/economy/ads_manager.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

namespace {

bool IsGamePlaying() {
  const Managers::GameManager* game = Managers::GameManager::Instance();
  return game != nullptr && game->m_State == Managers::GameManager::State::Playing;
}

}  // namespace

void TapToSpeedUpTutorial::OnEnable() {
  m_TouchId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(
      this, [this](const Engine::Finger& _finger) { OnTouchStart(_finger); });
}

void TapToSpeedUpTutorial::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_TouchId); }

void TapToSpeedUpTutorial::OnTouchStart(const Engine::Finger& _finger) {
  if (IsGamePlaying() && !_finger.m_IsOverInterface) m_Timer = 0.0F;
}

void TapToSpeedUpTutorial::OnUpdate() {
  if (!IsGamePlaying()) return;
  const Managers::AdsManager* ads = Managers::AdsManager::Instance();
  if (ads == nullptr || !ads->m_isAdShowing) m_Timer += GetWorld().GetTime().UnscaledDeltaTime();
  const Data::PlayerData* data = Data::PlayerData::Instance();
  const bool completed = data != nullptr && data->m_Data.m_isTutorialCompleted;
  if (Engine::SceneObject* container = m_Container.Get()) container->SetActive(m_Timer > m_ShowDelay && completed);
}

}  // namespace Zarvo::UI
