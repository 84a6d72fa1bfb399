/*
 * Ties the duel screen's showing and hiding to the duel's events.
 */
#include "game/ui/duel_screen.h"

#include "game/core/game_events.h"

namespace Zarvo::UI {

DuelScreen::DuelScreen() {
  ShowOn(Events::DuelStart);
  ShowOn(Events::DuelReturn);
  HideOn(Events::DuelEnd);
}

}  // namespace Zarvo::UI
