#pragma once

#include <memory>

#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/flow/actions/action_wait_player_act.h"

namespace Zarvo::Testing {

// For tests that only need play to start: the wait-for-player state is switched off for this
// world's run (the state assets outlive every scene, reboots included), as if the player acted at
// once. Call once the game is set up.
inline void JoinEagerPlayer() {
  const auto* states = LevelLoop::LevelLoopStateDB::Instance();
  const Core::LevelLoop::State* state = states ? states->GetItem(std::string(Events::States::WaitPlayerAct)) : nullptr;
  if (auto* wait = state ? dynamic_cast<LevelLoop::ActionWaitPlayerAct*>(state->m_Action.get()) : nullptr)
    wait->m_IsActive = false;
}

}  // namespace Zarvo::Testing
