#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Starts play and lasts until something else ends it by writing the game state.
class ActionPlay : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
};

}  // namespace Zarvo::LevelLoop
