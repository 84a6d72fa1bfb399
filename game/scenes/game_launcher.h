#pragma once

#include <string>

#include "game/scenes/launch_options.h"

namespace Engine {
class World;
}

namespace Zarvo::Data {
class PlayerData;
}

namespace Zarvo::Game {

// Makes a world ready to boot: asset types, the local services, every scene, and the boot scene
// loaded (with "UIScene" and the chosen level scene beside it when one is asked for). False with a
// one-line reason when something the game cannot start without is wrong.
bool SetUpGame(Engine::World& _world, const LaunchOptions& _options, std::string& _error);

// The line a run ends with: game time, level and coins; or that nothing was loaded, or that the
// last save failed (the file then holds an earlier game). _saved says whether the game's last
// state reached the save file.
std::string RunSummary(double _gameSeconds, const Data::PlayerData* _save, bool& _saved);

// The boot scene, and "UIScene" with _scene beside it when a level scene is asked for.
void LoadBootScenes(Engine::World& _world, const std::string& _scene);

// Runs the game as the command line asked; the process exit status: 0, 2 for a bad flag or file,
// 1 when the quit save failed.
// noexcept, as the window's loop it runs: in the browser the page takes the loop over from inside
// it, and an exception handler between main and there would give the run's stack back.
int Launch(const LaunchOptions& _options, const char* _executable) noexcept;

}  // namespace Zarvo::Game
