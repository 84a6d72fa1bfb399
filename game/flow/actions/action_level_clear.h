/*
 * Declares an action that unloads a scene over several frames, with a static unload routine that
 * needs no action instance.
 */
#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Unloads the previous level scene.
class ActionLevelClear : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
  static Engine::Routine DoUnloadScene(const std::string& _sceneName);
};

}  // namespace Zarvo::LevelLoop
