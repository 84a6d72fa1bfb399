/*
 * Shows and hides a prompt on the two events that frame the wait for the player. The button only
 * sets a flag on the game manager; the screen stays up until the end event arrives.
 */
#include "game/ui/wait_player_act_screen.h"

#include "game/core/game_events.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

WaitPlayerActScreen::WaitPlayerActScreen() {
  m_Events.Add(Events::WaitPlayerActStart, this, &WaitPlayerActScreen::Show);
  m_Events.Add(Events::WaitPlayerActEnd, this, &WaitPlayerActScreen::Hide);
}

void WaitPlayerActScreen::OnEnable() {
  Screen::OnEnable();
  m_Events.StartListening();
}

void WaitPlayerActScreen::OnDisable() { m_Events.StopListening(); }

void WaitPlayerActScreen::Show(const Managers::EventPayload& /*_payload*/) { Show(); }

void WaitPlayerActScreen::Hide(const Managers::EventPayload& /*_payload*/) { Hide(); }

void WaitPlayerActScreen::OnClickPlayBtn() {
  // Without a game manager the click has no effect.
  if (Managers::GameManager* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

}  // namespace Zarvo::UI
