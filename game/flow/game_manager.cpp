/*
 * Boots the game in one routine whose steps build on each other: player data, remote parameters,
 * the level list made from them, the UI scene and last the level loop. The level index lives in
 * the player data and the original level order in the remote variables, so the accessors read
 * through to those singletons and use fixed fallbacks when one is absent. Beside the boot and the
 * loop, a per-frame timer and the quit hook both end in the same guarded save.
 */
#include "game/flow/game_manager.h"

#include <cstdio>
#include <string>

#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/level_loop_state_db.h"
#include "game/core/logger.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/flow/performance_manager.h"

namespace Zarvo::Managers {

namespace {
constexpr const char* kUIScene = "UIScene";

Data::RemoteVariables* Remote() { return Data::RemoteVariables::Instance(); }
}  // namespace

bool GameManager::IsDebug() const {
  const auto* remote = Remote();
  return remote != nullptr && remote->m_Parameters.m_IsDebug;
}

bool GameManager::IsRemoteReady() const {
  const auto* remote = Remote();
  return remote != nullptr && remote->m_IsReady;
}

std::vector<std::string> GameManager::OriginLevels() const {
  const auto* remote = Remote();
  return remote ? remote->m_LevelOrderData.m_LevelList : std::vector<std::string>{};
}

void GameManager::SetOriginLevels(std::vector<std::string> _levels) {
  if (auto* remote = Remote()) remote->m_LevelOrderData.m_LevelList = std::move(_levels);
}

int GameManager::SavedLevelIndex() {
  const auto* data = Data::PlayerData::Instance();
  return data ? data->m_Data.m_CurrentLevelIndex : 0;
}

void GameManager::SetCurrentLevelIndex(int _index) {
  if (auto* data = Data::PlayerData::Instance()) data->m_Data.m_CurrentLevelIndex = _index;
}

float GameManager::SavePeriod() const {
  const auto* remote = Remote();
  return remote ? remote->m_Parameters.m_SavePeriod : 60.0F;
}

std::string GameManager::GetLevel(int _index) const {
  if (m_Levels.empty()) {
    Core::Logger::LogError("GameManager", "The level list is empty");
    return {};
  }
  if (_index < 0 || static_cast<std::size_t>(_index) >= m_Levels.size()) {
    // Clamps to the nearer end: with five levels, index 7 gives entry 4 and index -1 gives entry
    // 0. The empty list has already returned, so size() - 1 cannot wrap around.
    const std::size_t clamped = _index < 0 ? 0 : m_Levels.size() - 1;
    Core::Logger::LogWarning("GameManager", "Level index " + std::to_string(_index) + " is outside the level list; " +
                                                "playing \"" + m_Levels[clamped] + "\"");
    return m_Levels[clamped];
  }
  return m_Levels[static_cast<std::size_t>(_index)];
}

void GameManager::OnStart() { StartRoutine(DoInitialize()); }

Engine::Routine GameManager::DoInitialize() {
  m_State = State::Initializing;
  while (Data::PlayerData::Instance() == nullptr) co_await Engine::NextFrame{};
  Data::PlayerData::Instance()->LoadData();
  // From here on Save may write; raising this before LoadData would let a save store data that had
  // not been read yet.
  m_DataLoaded = true;
  if (auto* db = LevelLoop::LevelLoopStateDB::Instance()) {
    for (const char* name : {"WaitTapToPlay", "Finish"})
      if (auto* state = db->GetItem(name)) state->Reset();
  }
  co_await DoLoadRemote();
  // Needs the remote level list and loop start, and must come before Setup, because the level loop
  // looks its scenes up in m_Levels.
  RegisterLevels();
  co_await Engine::NextFrame{};
  co_await DoLoadUI();
  Setup();
}

Engine::Routine GameManager::DoLoadRemote() {
  if (auto* remote = Remote()) {
    // Lowered before the parse, so a flag left over from earlier cannot end the wait below too
    // soon.
    remote->m_IsReady = false;
    remote->JsonToData();
  }
  while (!IsRemoteReady()) co_await Engine::NextFrame{};
  if (auto* performance = PerformanceManager::Instance()) performance->Setup();
}

void GameManager::RegisterLevels() {
  const std::vector<std::string> origin = OriginLevels();
  m_Levels = origin;
  const auto* remote = Remote();
  const int startLoop = remote ? remote->m_Parameters.m_StartLoopLevel : 3;
  // The loop start counts from 1. With 3 and five levels, from is 2: the list holds entries 0 to
  // 4, then entries 2 to 4 a hundred times, 305 in all. A start below 1 repeats the whole list,
  // and one past the end adds nothing.
  const std::size_t from = startLoop < 1 ? 0 : static_cast<std::size_t>(startLoop - 1);
  for (int repeat = 0; repeat < 100; ++repeat)
    for (std::size_t i = from; i < origin.size(); ++i) m_Levels.push_back(origin[i]);
}

Engine::Routine GameManager::DoLoadUI() {
  Engine::SceneManager& scenes = GetWorld().GetScenes();
  // Read before the unloading below removes that scene. With fewer than three scenes loaded the
  // name becomes empty, which makes PlaysDebugScene false.
  m_DebugSceneName = scenes.LoadedCount() >= 3 ? scenes.GetLoaded(2).GetName() : std::string();
  if (scenes.LoadedCount() >= 2) {
    std::vector<std::string> names;
    // The names are copied first because unloading changes the list that GetLoaded indexes. The
    // scene at index 0 is kept.
    for (std::size_t i = 0; i < scenes.LoadedCount(); ++i) names.push_back(scenes.GetLoaded(i).GetName());
    for (std::size_t i = 1; i < names.size(); ++i) {
      auto op = scenes.UnloadAsync(names[i]);
      while (op && !op->m_IsDone) co_await Engine::NextFrame{};
    }
  }
  co_await Engine::EndOfFrame{};
  if (scenes.FindLoaded(kUIScene) != nullptr) {
    co_await Engine::NextFrame{};
    co_return;
  }
  auto op = scenes.LoadAdditiveAsync(kUIScene);
  while (op && !op->m_IsDone) co_await Engine::NextFrame{};
}

void GameManager::Setup() {
  if (auto* incremental = IncrementalIdle::IncrementalManager::Instance()) incremental->Init();
  auto* db = LevelLoop::LevelLoopStateDB::Instance();
  // Calling front() on an empty list is undefined, so this check has to precede the line that sets
  // the current state.
  if (db == nullptr || db->m_Items.empty()) {
    Core::Logger::LogError("GameManager", "No level-loop states; the game cannot start");
    return;
  }
  m_CurrentLevelState = db->m_Items.front();
  StartRoutine(DoLevelLoop());
}

Engine::Routine GameManager::DoLevelLoop() {
  auto* db = LevelLoop::LevelLoopStateDB::Instance();
  if (db == nullptr || db->m_Items.empty()) co_return;
  co_await Core::LevelLoop::RunLevelLoop(*this, db->m_Items.front());
}

void GameManager::OnUpdate() {
  m_SaveTime += GetWorld().GetTime().DeltaTime();
  if (m_SaveTime >= SavePeriod()) {
    // Restarts from zero rather than subtracting the period, so a frame's overshoot is dropped:
    // with a period of 60, a save at 60.02 is followed by another full 60.
    m_SaveTime = 0.0F;
    Save();
  }
}

void GameManager::OnQuit() { Save(); }

void GameManager::Save() {
  if (!m_DataLoaded) return;
  auto* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  // Where the progress stands as it is saved; the save's own line follows when the file is written.
  // After a crash, the last written save against the save period tells how much play was lost.
  char gameTime[32];
  std::snprintf(gameTime, sizeof gameTime, "%.2f", GetWorld().GetTime().GameTime());
  Core::Logger::Log("GameManager", std::string("Saving at ") + gameTime + " s of game time, " +
                                       std::to_string(data->m_Data.m_Currencies.m_Coin.m_Value) + " coins");
  data->SaveData();
}

}  // namespace Zarvo::Managers
