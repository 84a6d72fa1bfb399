#pragma once

#include <string>

namespace Engine {
class Scene;
class World;
}  // namespace Engine

namespace Zarvo::Economy {

// The asset types of the ads (the ad settings).
void RegisterAssetTypes();

// Installs the simulated ad network with the content's settings. _availability ("always",
// "never", "fill=P"; empty: the content's) overrides how often ads are there. False with a
// one-line reason when it cannot be read.
bool InstallAdNetwork(Engine::World& _world, const std::string& _availability, std::string& _error);

// The ads' objects of the boot scene: the ads manager, the impression reporting, the ads screen
// with its not-ready notice, and the ad-break popup.
void BuildAdObjects(Engine::Scene& _scene);

}  // namespace Zarvo::Economy
