#pragma once

#include <string>

#include "game/scenes/launch_options.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// Makes a world ready to boot: asset types, the local services, every scene, and the boot scene
// loaded (with "UIScene" and the chosen level scene beside it when one is asked for). False with a
// one-line reason when something the game cannot start without is wrong.
bool SetUpGame(Engine::World& _world, const LaunchOptions& _options, std::string& _error);

// Runs the game as the command line asked; the process exit status.
int Launch(const LaunchOptions& _options, const char* _executable);

}  // namespace Zarvo::Game
