/*
 * Follows the view mode through two events, bound in the constructor and heard only between
 * OnEnable and OnDisable. The close button does not hide the screen itself: it raises the event
 * whose handler hides it.
 */
#include "game/ui/view_screen.h"

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/flow/level_manager.h"

namespace Zarvo::UI {

ViewScreen::ViewScreen() {
  m_Events.Add(Events::ViewModeActive, this, &ViewScreen::Show);
  m_Events.Add(Events::ViewModeDeActive, this, &ViewScreen::Hide);
}

void ViewScreen::OnEnable() {
  Screen::OnEnable();
  m_Events.StartListening();
}

void ViewScreen::OnDisable() { m_Events.StopListening(); }

void ViewScreen::Show(const Managers::EventPayload& /*_payload*/) { Show(); }

void ViewScreen::Hide(const Managers::EventPayload& /*_payload*/) { Hide(); }

void ViewScreen::OnClickClose() {
  // The state changes before the event goes out, so listeners already find the clicker state.
  // Without a level manager the event is still raised.
  if (Managers::LevelManager* level = Managers::LevelManager::Instance())
    level->SetState(Managers::LevelManager::State::Clicker);
  Managers::EventManager::TriggerEvent(Events::ViewModeDeActive, nullptr);
}

}  // namespace Zarvo::UI
