/*
 * Two events show and hide the screen, and its button only sets a flag on the game manager, if one
 * exists.
 */
#include "game/ui/wait_player_act_screen.h"

#include "game/core/game_events.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

WaitPlayerActScreen::WaitPlayerActScreen() {
  ShowOn(Events::WaitPlayerActStart);
  HideOn(Events::WaitPlayerActEnd);
}

void WaitPlayerActScreen::OnClickPlayBtn() {
  if (Managers::GameManager* game = Managers::GameManager::Instance()) game->m_IsPlayerAct = true;
}

}  // namespace Zarvo::UI
