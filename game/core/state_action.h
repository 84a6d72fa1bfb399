#pragma once

#include "engine/core/asset.h"
#include "engine/core/routine.h"

namespace Zarvo::Core::LevelLoop {

// The work of one level-loop state, an editor asset reused on every pass through the loop.
class StateAction : public Engine::Asset {
 public:
  // Runs the state's work; ends when the state is done.
  virtual Engine::Routine Action() = 0;
  // Puts the action's run-time data back to its starting values.
  virtual void Reset() = 0;
};

}  // namespace Zarvo::Core::LevelLoop
