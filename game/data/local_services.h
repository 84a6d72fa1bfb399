#pragma once

#include <filesystem>

namespace Engine {
class World;
}

namespace Zarvo::Data {

// Installs the local stand-ins of the publisher's service and of the analytics service in the
// world, sharing "analytics.jsonl" in its data folder. Remote values come from _remoteConfig when
// given (its absence is then an error), else from "remote-config.json" in the data folder when it
// exists. Installing twice keeps the first stand-ins.
void InstallLocalServices(Engine::World& _world, const std::filesystem::path& _remoteConfig = {});

}  // namespace Zarvo::Data
