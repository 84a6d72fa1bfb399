/*
 * Loads a level-loop state from its asset and runs its action nested, so the caller resumes only
 * when the action ends.
 */
#include "game/core/state.h"

#include "engine/core/asset_reader.h"
#include "game/core/logger.h"

namespace Zarvo::Core::LevelLoop {

Engine::Routine State::DoAction() {
  if (!m_Action) {
    Logger::LogError(GetName(), "Action Can Not Be Null");
    // Without this wait, a ring of states with no actions or delays would spin within one frame.
    co_await Engine::NextFrame{};
    co_return;
  }
  co_await m_Action->Action();
}

void State::Reset() {
  if (m_Action) m_Action->Reset();
}

void State::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Reference(_json, "m_Action", m_Action);
  std::shared_ptr<State> next;
  _reader.Reference(_json, "m_NextState", next);
  // Only a weak link outlasts this method, so something else must own the next state.
  m_NextState = next;
  _reader.Field(_json, "m_StartDelay", m_StartDelay);
  _reader.Field(_json, "m_EndDelay", m_EndDelay);
}

}  // namespace Zarvo::Core::LevelLoop
