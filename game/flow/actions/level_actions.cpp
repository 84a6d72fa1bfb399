// The ten level-loop actions. Each sets the coarse game state on entry and, where it must wait,
// polls once per frame for a change made by a screen, the duel or a debug button.
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "game/core/level_loop_state_db.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/flow/actions/action_level_clear.h"
#include "game/flow/actions/action_level_complete.h"
#include "game/flow/actions/action_level_fail.h"
#include "game/flow/actions/action_level_finish.h"
#include "game/flow/actions/action_level_setup.h"
#include "game/flow/actions/action_next_level.h"
#include "game/flow/actions/action_play.h"
#include "game/flow/actions/action_return_duel.h"
#include "game/flow/actions/action_wait_player_act.h"
#include "game/flow/actions/action_wait_tap_to_play.h"
#include "game/flow/game_manager.h"

namespace Zarvo::LevelLoop {

using Managers::GameManager;
using GameState = Managers::GameManager::State;

namespace {

// Dereferences the instance unchecked, so callers need a live GameManager.
GameManager& Game() { return *GameManager::Instance(); }

Core::LevelLoop::State* FindState(const char* _name) {
  auto* db = LevelLoopStateDB::Instance();
  return db ? db->GetItem(_name) : nullptr;
}

// Gives the shared pointer needed to link a state as another's m_NextState.
std::shared_ptr<Core::LevelLoop::State> FindStateShared(const char* _name) {
  auto* db = LevelLoopStateDB::Instance();
  return db ? db->GetItemShared(_name) : nullptr;
}

template <class A>
A* FindAction(const char* _state) {
  Core::LevelLoop::State* state = FindState(_state);
  return state != nullptr ? dynamic_cast<A*>(state->m_Action.get()) : nullptr;
}

int LevelNumber() { return Core::NextIndex(GameManager::SavedLevelIndex()); }

// Waits a frame while the game state still is _state (no frame when it already is not).
Engine::Routine WhileStateIs(GameState _state) {
  while (GameManager::Instance() && GameManager::Instance()->m_State == _state) co_await Engine::NextFrame{};
}

// The level's result is saved with its coins from here on (the duel's end already did so): a quit
// on the end screen must not lose them.
void SetLevelResult(Data::Local::GameData::LevelResult _result) {
  if (auto* data = Data::PlayerData::Instance()) data->SetLevelResult(_result);
}

}  // namespace

// ActionLevelClear

Engine::Routine ActionLevelClear::Action() {
  GameManager& game = Game();
  game.m_State = GameState::ClearingLevel;
  game.m_LevelLoadProgression = 0.0F;
  Engine::SceneManager& scenes = game.GetWorld().GetScenes();
  // The level scene sits at loaded index 2, so fewer than three loaded scenes means there is no
  // level to unload.
  if (scenes.LoadedCount() >= 3) {
    const std::string scene = game.PlaysDebugScene() ? game.m_DebugSceneName : scenes.GetLoaded(2).GetName();
    co_await DoUnloadScene(scene);
  }
  co_await Engine::NextFrame{};
}

// The name is a reference and is not copied into the coroutine's frame, so the caller's string
// must live until the routine ends. Action keeps it in a local across the co_await.
Engine::Routine ActionLevelClear::DoUnloadScene(const std::string& _sceneName) {
  Engine::World* world = Engine::World::Current();
  // A scene that is not loaded ends the routine at once, so clearing it again does nothing.
  if (world == nullptr || world->GetScenes().FindLoaded(_sceneName) == nullptr) co_return;
  auto op = world->GetScenes().UnloadAsync(_sceneName);
  while (op && !op->m_IsDone) co_await Engine::NextFrame{};
}

// ActionLevelSetup

Engine::Routine ActionLevelSetup::Action() {
  GameManager& game = Game();
  game.m_State = GameState::LevelSetingUp;
  std::string scene = game.PlaysDebugScene() ? game.m_DebugSceneName : game.GetCurrentLevel();
  Engine::SceneManager& scenes = game.GetWorld().GetScenes();
  if (!scenes.IsRegistered(scene)) {
    // A level list naming a scene the game does not have would stop the loop for ever.
    for (const std::string& candidate : game.m_Levels) {
      // Takes the first registered level in list order. If none is registered the name stays as it
      // was and DoLoadScene reports the error.
      if (!scenes.IsRegistered(candidate)) continue;
      std::string message = "No level scene \"" + scene;
      message += "\"; playing \"" + candidate + "\" instead";
      Core::Logger::LogWarning("LevelLoop", message);
      scene = candidate;
      break;
    }
  }
  co_await DoLoadScene(scene);
  // The scene can be made active only once loading has finished, hence the lookup after the wait.
  if (Engine::Scene* loaded = game.GetWorld().GetScenes().FindLoaded(scene)) game.GetWorld().GetScenes().SetActive(*loaded);
}

Engine::Routine ActionLevelSetup::DoLoadScene(const std::string& _sceneName) {
  Engine::World* world = Engine::World::Current();
  auto op = world ? world->GetScenes().LoadAdditiveAsync(_sceneName) : nullptr;
  if (!op) {
    // An unknown scene name would stop the setup for ever; waiting here keeps the error visible.
    Core::Logger::LogError("LevelLoop", "Level scene \"" + _sceneName + "\" cannot be loaded");
    for (;;) co_await Engine::NextFrame{};
  }
  while (!op->m_IsDone) {
    // The manager is looked up again on each pass because it may disappear while the routine is
    // suspended.
    if (GameManager* game = GameManager::Instance()) game->m_LevelLoadProgression = op->m_Progress;
    co_await Engine::NextFrame{};
  }
  // Sets the progress to full explicitly, as the loop may end without copying the operation's last
  // value.
  if (GameManager* game = GameManager::Instance()) game->m_LevelLoadProgression = 1.0F;
}

// ActionWaitTapToPlay

Engine::Routine ActionWaitTapToPlay::Action() {
  m_IsTapToPlayPassed = true;
  Game().m_State = GameState::WaitingTapToPlay;
  while (!m_IsTapToPlayPassed) co_await Engine::NextFrame{};
  // When the tap is wanted every loop, Reset links LevelSetup back to WaitTapToPlay. Otherwise
  // LevelSetup is linked straight to WaitPlayerAct, so later levels bypass this state.
  if (m_IsActiveEveryLoop) {
    Reset();
  } else if (auto* setup = FindState("LevelSetup")) {
    setup->m_NextState = FindStateShared("WaitPlayerAct");
  }
}

void ActionWaitTapToPlay::Reset() {
  m_IsTapToPlayPassed = false;
  if (auto* setup = FindState("LevelSetup")) setup->m_NextState = FindStateShared("WaitTapToPlay");
}

void ActionWaitTapToPlay::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_IsActiveEveryLoop", m_IsActiveEveryLoop);
}

// ActionWaitPlayerAct

Engine::Routine ActionWaitPlayerAct::Action() {
  // Leaves before touching the game state, so a wait that is switched off never shows as
  // WaitingPlayerAct.
  if (!m_IsActive) co_return;
  GameManager& game = Game();
  game.m_State = GameState::WaitingPlayerAct;
  for (;;) {
    GameManager* current = GameManager::Instance();
    if (current == nullptr) co_return;
    if (current->m_IsPlayerAct) {
      // Consumes the flag so that the next level's wait needs a new act from the player.
      current->m_IsPlayerAct = false;
      co_return;
    }
    co_await Engine::NextFrame{};
  }
}

void ActionWaitPlayerAct::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Field(_json, "m_IsActive", m_IsActive);
}

// ActionPlay

Engine::Routine ActionPlay::Action() {
  // A revive plays on with what the level had earned; any other start begins the level's coins.
  auto* revive = FindAction<ActionReturnDuel>("ReturnDuel");
  const bool resumed = revive != nullptr && revive->TakeResume();
  if (auto* data = Data::PlayerData::Instance(); data != nullptr && !resumed) data->CreateInGameCurrencies();
  Data::PublisherService::LevelStarted(LevelNumber());
  Game().m_State = GameState::Playing;
  co_await WhileStateIs(GameState::Playing);
}

// ActionLevelFinish

Engine::Routine ActionLevelFinish::Action() {
  // Whoever moves the state out of Finishing decides the branch: Completed leads to the complete
  // state, and any other value leads to the fail state.
  co_await WhileStateIs(GameState::Finishing);
  GameManager& game = Game();
  if (game.m_CurrentLevelState)
    game.m_CurrentLevelState->m_NextState = game.m_State == GameState::Completed ? m_CompleteState : m_FailState;
  co_await Engine::NextFrame{};
}

void ActionLevelFinish::Reset() {
  // Drops the branch chosen by an earlier run; Action sets it again.
  if (auto* finish = FindState("Finish")) finish->m_NextState.reset();
}

void ActionLevelFinish::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Reference(_json, "m_CompleteState", m_CompleteState);
  _reader.Reference(_json, "m_FailState", m_FailState);
}

// ActionLevelComplete

Engine::Routine ActionLevelComplete::Action() {
  Game().m_State = GameState::Completed;
  SetLevelResult(Data::Local::GameData::LevelResult::Completed);
  Data::PublisherService::LevelCompleted(LevelNumber());
  co_await WhileStateIs(GameState::Completed);
}

// ActionLevelFail

Engine::Routine ActionLevelFail::Action() {
  Game().m_State = GameState::Failed;
  SetLevelResult(Data::Local::GameData::LevelResult::Failed);
  Data::PublisherService::LevelFailed(LevelNumber());
  co_await WhileStateIs(GameState::Failed);
}

// ActionNextLevel

// The index and the coins move in one frame: a save between them would lose the coins or, at the
// next start, pay them twice.
Engine::Routine ActionNextLevel::Action() {
  GameManager::SetCurrentLevelIndex(Core::NextIndex(GameManager::SavedLevelIndex()));
  if (auto* data = Data::PlayerData::Instance()) data->SaveInGameCurrencies();
  co_await Engine::NextFrame{};
}

// ActionReturnDuel

Engine::Routine ActionReturnDuel::Action() {
  co_await WhileStateIs(GameState::Failed);
  if (auto* state = FindState("ReturnDuel")) state->m_NextState = m_ReturnActive ? m_PlayState : m_LevelClearState;
  m_Resuming = m_ReturnActive;
  co_await Engine::NextFrame{};
}

void ActionReturnDuel::Read(const Engine::Json& _json, Engine::AssetReader& _reader) {
  _reader.Reference(_json, "m_PlayState", m_PlayState);
  _reader.Reference(_json, "m_LevelClearState", m_LevelClearState);
}

}  // namespace Zarvo::LevelLoop
