/*
 * Ties showing and hiding to a pair of view-mode events and raises the second one itself when
 * closed.
 */
#include "game/ui/view_screen.h"

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/flow/level_manager.h"

namespace Zarvo::UI {

ViewScreen::ViewScreen() {
  ShowOn(Events::ViewModeActive);
  HideOn(Events::ViewModeDeActive);
}

void ViewScreen::OnClickClose() {
  // Without a level manager the event still goes out.
  if (Managers::LevelManager* level = Managers::LevelManager::Instance())
    level->SetState(Managers::LevelManager::State::Clicker);
  Managers::EventManager::TriggerEvent(Events::ViewModeDeActive, nullptr);
}

}  // namespace Zarvo::UI
