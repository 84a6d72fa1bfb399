#pragma once

#include <string>

namespace Engine {
class World;
}

namespace Zarvo::Game {

// Every asset type of the game, under the names content files give in "type".
void RegisterGameAssetTypes();
// The boot scene, "UIScene", "LoaderScene" and one scene per level name of the content.
void RegisterGameScenes(Engine::World& _world);
// The scenes a player can open with --scene, comma-separated, for the line that refuses another.
std::string PlayableSceneNames(Engine::World& _world);

}  // namespace Zarvo::Game
