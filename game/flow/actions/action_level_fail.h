#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Reports the failed level and waits for the failed screen's revive or restart.
class ActionLevelFail : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
};

}  // namespace Zarvo::LevelLoop
