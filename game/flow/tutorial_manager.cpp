/*
 * Turns requests to show or hide a hint into events carrying its id, so callers need no reference
 * to the objects that display it.
 */
#include "game/flow/tutorial_manager.h"

#include "game/core/event_manager.h"
#include "game/core/game_events.h"

namespace Zarvo::Managers {

void TutorialManager::ShowTutorial(const std::string& _id) {
  EventManager::TriggerEvent(Events::OnTutorialShow, MakePayload({{std::string(Events::Keys::Id), _id}}));
}

void TutorialManager::HideTutorial(const std::string& _id) {
  EventManager::TriggerEvent(Events::OnTutorialHide, MakePayload({{std::string(Events::Keys::Id), _id}}));
}

}  // namespace Zarvo::Managers
