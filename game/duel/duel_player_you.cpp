/*
 * Listens for touches while enabled and turns them into boosts.
 */
#include "game/duel/duel_player_you.h"

#include "engine/core/world.h"
#include "engine/input/gesture_input.h"

namespace Zarvo::Game {

void DuelPlayer_You::OnEnable() {
  m_DownId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(this, [this](const Engine::Finger& _finger) {
    OnFingerDown(_finger);
  });
}

// The handler captures this, so it is disconnected by its saved id when the component is disabled.
void DuelPlayer_You::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_DownId); }

void DuelPlayer_You::OnFingerDown(const Engine::Finger& /*_finger*/) {
  // Taps during the countdown do nothing.
  if (m_isActive) Boost();
}

}  // namespace Zarvo::Game
