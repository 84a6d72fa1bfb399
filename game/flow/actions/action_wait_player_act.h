#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Waits for the wait-for-player screen's button, when the wait is in use.
class ActionWaitPlayerAct : public Core::LevelLoop::StateAction {
 public:
  bool m_IsActive = true;
  Engine::Routine Action() override;
  void Reset() override {}
  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::LevelLoop
