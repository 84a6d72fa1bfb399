#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// The tap-to-play state: on the first level after launch, or on every level when asked.
class ActionWaitTapToPlay : public Core::LevelLoop::StateAction {
 public:
  bool m_IsActiveEveryLoop = false;
  bool m_IsTapToPlayPassed = false;
  Engine::Routine Action() override;
  void Reset() override;
  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::LevelLoop
