/*
 * Runs the level loop as one coroutine that follows the states' own links and publishes an event
 * on either side of each action. The host holds the current state and must outlive the routine,
 * which keeps a reference to it.
 */
#include "game/core/level_loop_walk.h"

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/logger.h"

namespace Zarvo::Core::LevelLoop {

namespace {
Managers::EventPayload LevelPayload(int _levelIndex) {
  return Managers::MakePayload({{std::string(Events::Keys::LevelIndex), static_cast<std::int32_t>(_levelIndex)}});
}
}  // namespace

Engine::Routine RunLevelLoop(LevelLoopHost& _host, std::shared_ptr<State> _first) {
  _host.m_CurrentLevelState = std::move(_first);
  while (_host.IsGameReady()) {
    // This copy keeps the state alive across the waits, even if the host's pointer is changed
    // meanwhile.
    std::shared_ptr<State> state = _host.m_CurrentLevelState;
    if (!state) {
      // A link left empty would fail here; end the walk with a clear line instead.
      Logger::LogError("LevelLoop", "The level loop has no next state; the walk stops");
      co_return;
    }
    if (state->m_StartDelay > 0.0F) co_await Engine::WaitSeconds{state->m_StartDelay};
    Managers::EventManager::TriggerEvent(state->GetName() + std::string(Events::StartSuffix),
                                         LevelPayload(_host.CurrentLevelIndex()));
    co_await state->DoAction();
    if (state->m_EndDelay > 0.0F) co_await Engine::WaitSeconds{state->m_EndDelay};
    Managers::EventManager::TriggerEvent(state->GetName() + std::string(Events::EndSuffix),
                                         LevelPayload(_host.CurrentLevelIndex()));
    // Read last, so a link rewritten during the action takes effect at once; an expired link gives
    // null, caught above.
    _host.m_CurrentLevelState = state->m_NextState.lock();
  }
}

}  // namespace Zarvo::Core::LevelLoop
