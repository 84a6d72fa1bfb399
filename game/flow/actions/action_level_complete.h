#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Reports the completed level and waits for the completed screen.
class ActionLevelComplete : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
};

}  // namespace Zarvo::LevelLoop
