#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "game/core/state.h"

namespace Zarvo::Core::LevelLoop {

// What the walk needs from the object that hosts it (the game manager).
class LevelLoopHost {
 public:
  virtual ~LevelLoopHost() = default;
  // Checked before every state; false ends the walk.
  virtual bool IsGameReady() const = 0;
  // The level index carried by the state events.
  virtual int CurrentLevelIndex() const = 0;

  std::shared_ptr<State> m_CurrentLevelState;
};

// Runs state after state from _first for as long as the host is ready: start delay, "<name>Start",
// the action, end delay, "<name>End", then the state's next state. Host it on the host's component
// so that it stops with it.
Engine::Routine RunLevelLoop(LevelLoopHost& _host, std::shared_ptr<State> _first);

}  // namespace Zarvo::Core::LevelLoop
