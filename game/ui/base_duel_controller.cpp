/*
 * Finds the duel controller through the level manager; a missing manager, object or component each
 * gives null, so callers must test.
 */
#include "game/ui/base_duel_controller.h"

#include "game/flow/level_manager.h"

namespace Zarvo::UI {

BaseDuelController* BaseDuelController::Find() {
  const Managers::LevelManager* level = Managers::LevelManager::Instance();
  const Engine::SceneObject* object = level != nullptr ? level->m_DuelControllerObject.Get() : nullptr;
  return object != nullptr ? object->GetComponent<BaseDuelController>() : nullptr;
}

}  // namespace Zarvo::UI
