#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Advances the level index and banks the level's coins.
class ActionNextLevel : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override {}
};

}  // namespace Zarvo::LevelLoop
