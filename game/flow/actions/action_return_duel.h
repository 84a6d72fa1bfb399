#pragma once

#include <memory>
#include <string>
#include <utility>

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
  // Whether play comes back from a revive, once: the play state keeps the level's coins then.
  bool TakeResume() { return std::exchange(m_Resuming, false); }
  void Reset() override {}
  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;

 private:
  bool m_Resuming = false;
};

}  // namespace Zarvo::LevelLoop
