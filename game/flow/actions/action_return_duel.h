#pragma once

#include <memory>
#include <string>

#include "game/core/state.h"
#include "game/core/state_action.h"

namespace Zarvo::LevelLoop {

// Resumes play after a revive, or clears the level.
class ActionReturnDuel : public Core::LevelLoop::StateAction {
 public:
  std::weak_ptr<Core::LevelLoop::State> m_PlayState;
  std::weak_ptr<Core::LevelLoop::State> m_LevelClearState;
  bool m_ReturnActive = false;
  Engine::Routine Action() override;
  void Reset() override {}
  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::LevelLoop
