/*
 * Switches the debug tools on at boot when a remote flag asks for them, and restarts the game at a
 * chosen level by way of the save data.
 */
#include "game/flow/performance_manager.h"

#include "engine/core/world.h"
#include "engine/debug/debug_panel.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/flow/scene_names.h"

namespace Zarvo::Managers {

void PerformanceManager::Setup() {
  const auto* remote = Data::RemoteVariables::Instance();
  const bool debugConsole = remote != nullptr && remote->m_Parameters.m_DebugConsole;
  if (Engine::SceneObject* counter = m_FPSCounter.Get()) counter->SetActive(debugConsole);
  // Missing remote variables count as the flag being off; the console object then keeps the state
  // it had.
  if (!debugConsole) return;
  if (m_StartDebugOptions) m_StartDebugOptions(GetWorld());
  if (Engine::SceneObject* console = m_DebugConsole.Get()) console->SetActive(true);
  Engine::DebugPanel::Of(GetWorld()).SetVisible(true);
}

void PerformanceManager::LoadLevel(int _level) {
  if (auto* data = Data::PlayerData::Instance()) {
    // The save counts from 0: level 1 is stored as index 0.
    data->m_Data.m_CurrentLevelIndex = _level - 1;
    data->SaveData();
  }
  GetWorld().GetScenes().LoadAlone(Game::SceneNames::Loader);
}

}  // namespace Zarvo::Managers
