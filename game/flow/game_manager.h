#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/routine.h"
#include "engine/render/post_process_volume.h"
#include "game/core/level_loop_walk.h"
#include "game/core/singleton_component.h"

namespace Zarvo::Managers {

// Boots the game, then drives the level loop for as long as the application runs. Keeps the
// coarse game state, saves periodically and at quit, and names the level scene of each index.
class GameManager : public Core::Utilities::SingletonComponent<GameManager>, public Core::LevelLoop::LevelLoopHost {
 public:
  enum class State : std::int32_t {
    Initializing = 0,
    Awaiting = 1,
    ClearingLevel = 2,
    LevelSetingUp = 3,
    WaitingTapToPlay = 4,
    WaitingPlayerAct = 5,
    Playing = 6,
    Finishing = 7,
    Completed = 8,
    Failed = 9,
    NextLevel = 10,
    RestartLevel = 11,
  };

  // The cameras and the post-processing volume of the boot scene (the merge-slot strip is drawn by
  // the world camera, so its camera stays empty until a board gives it one).
  Engine::Ref<Engine::Camera> m_MainCam;
  Engine::Ref<Engine::Camera> m_UICamera;
  Engine::Ref<Engine::Camera> m_MergeSlotCamera;
  Engine::Ref<Engine::PostProcessVolume> m_Volume;

  State m_State = State::Initializing;
  bool m_IsPlayerAct = false;
  float m_LevelLoadProgression = 0.0F;
  std::string m_DebugSceneName = "TestLevelScene";
  // A level scene named at launch is played without debug mode: a tester asking for it means it.
  bool m_DebugSceneAsked = false;
  std::vector<std::string> m_Levels;
  bool m_IsGameReady = true;

  // Forwarded to the remote configuration and the save data.
  bool IsDebug() const;
  bool IsRemoteReady() const;
  // True when the debug scene replaces the level list (debug mode, or a scene asked for at launch).
  bool PlaysDebugScene() const { return (IsDebug() || m_DebugSceneAsked) && !m_DebugSceneName.empty(); }
  std::vector<std::string> OriginLevels() const;
  void SetOriginLevels(std::vector<std::string> _levels);
  static int SavedLevelIndex();
  static void SetCurrentLevelIndex(int _index);
  float SavePeriod() const;

  void FinishLevel() { m_State = State::Finishing; }
  void CompleteLevel() { m_State = State::Completed; }
  void FailLevel() { m_State = State::Failed; }
  void NextLevel() { m_State = State::NextLevel; }
  void RestartLevel() { m_State = State::RestartLevel; }

  // The level scene of an index. Past the end of the list it is the last one (with a warning).
  std::string GetLevel(int _index) const;
  std::string GetCurrentLevel() const { return GetLevel(SavedLevelIndex()); }

  Engine::Routine DoInitialize();
  Engine::Routine DoLoadRemote();
  Engine::Routine DoLoadUI();
  Engine::Routine DoLevelLoop();
  void RegisterLevels();
  void Setup();

  // Level-loop host.
  bool IsGameReady() const override { return m_IsGameReady; }
  int CurrentLevelIndex() const override { return SavedLevelIndex(); }

  // True once the save file has been read; nothing is saved before, so an early quit cannot
  // replace the player's progress with a fresh game.
  bool IsDataLoaded() const { return m_DataLoaded; }
  float GetSaveTime() const { return m_SaveTime; }

 protected:
  // Found through the lookup, never registered by the creation hook.
  void OnCreate() override {}
  void OnStart() override;
  void OnUpdate() override;
  void OnQuit() override;

 private:
  void Save();

  float m_SaveTime = 0.0F;
  bool m_DataLoaded = false;
};

}  // namespace Zarvo::Managers
