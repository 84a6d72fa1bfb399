#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/content_locator.h"
#include "engine/core/world.h"
#include "game/flow/game_manager.h"

namespace Zarvo::Bench {

// The game's content folder, found from the benchmark executable as the game finds it.
inline std::filesystem::path ContentDir() {
  std::error_code ec;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string error;
  return Engine::FindContentDir(executable, {}, error).value_or(std::filesystem::path("content"));
}

// A data folder of its own for one benchmark, so a run never touches a player's save.
inline std::filesystem::path MakeDataDir(const std::string& _name) {
  auto dir = std::filesystem::temp_directory_path() / ("zarvo-" + _name + "-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir;
}

inline Engine::World::Settings Settings(const std::filesystem::path& _dataDir) {
  Engine::World::Settings settings;
  settings.m_ContentDir = ContentDir();
  settings.m_DataDir = _dataDir;
  return settings;
}

// The level is being played (past the splash and the wait for the player).
inline bool GamePlaying() {
  const auto* game = Managers::GameManager::Instance();
  return game != nullptr && game->m_State == Managers::GameManager::State::Playing;
}

}  // namespace Zarvo::Bench
