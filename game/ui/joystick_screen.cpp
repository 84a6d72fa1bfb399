/*
 * Shows the joystick layer when play starts, except in a duel, hides it when play ends, and logs
 * stick positions.
 */
#include "game/ui/joystick_screen.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/core/game_events.h"
#include "game/flow/level_manager.h"

namespace Zarvo::UI {

JoystickScreen::JoystickScreen() {
  ShowOn(Events::PlayStart);
  HideOn(Events::PlayEnd);
}

void JoystickScreen::Show(const Managers::EventPayload& /*_payload*/) {
  // The call without arguments is the inherited Show, so this does not call itself.
  if (!Managers::LevelManager::InDuel()) Show();
}

void JoystickScreen::OnJoystickMove(const glm::vec2& _position) {
  char text[64];
  std::snprintf(text, sizeof(text), "(%.2f, %.2f)", static_cast<double>(_position.x), static_cast<double>(_position.y));
  Engine::Log::Info(text);
}

}  // namespace Zarvo::UI
