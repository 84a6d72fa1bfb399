#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Loads the level scene of the current index and makes it active.
class ActionLevelSetup : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
  static Engine::Routine DoLoadScene(const std::string& _sceneName);
};

}  // namespace Zarvo::LevelLoop
