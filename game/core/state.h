#pragma once

#include <memory>

#include "engine/core/asset.h"
#include "engine/core/routine.h"
#include "game/core/state_action.h"

namespace Zarvo::Core::LevelLoop {

// One state of the level loop: the action it runs, the state after it, and waits before its start
// event and after its action. Its name is its asset name, from which the events are named.
class State : public Engine::Asset {
 public:
  std::shared_ptr<StateAction> m_Action;
  // Not owning: states link in a ring; actions may rewrite it at run time.
  std::weak_ptr<State> m_NextState;
  float m_StartDelay = 0.0F;
  float m_EndDelay = 0.0F;

  // Runs the action nested; without one, logs "Action Can Not Be Null" and waits one frame.
  Engine::Routine DoAction();
  void Reset();

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Core::LevelLoop
