#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Branches to the complete or the fail state.
class ActionLevelFinish : public Core::LevelLoop::StateAction {
 public:
  Engine::Routine Action() override;
  void Reset() override;
  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;

 private:
  std::weak_ptr<Core::LevelLoop::State> m_CompleteState;
  std::weak_ptr<Core::LevelLoop::State> m_FailState;
};

}  // namespace Zarvo::LevelLoop
