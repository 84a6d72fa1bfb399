#pragma once

namespace Zarvo::LevelLoop {

// Registers the level-loop actions under their class names.
void RegisterAssetTypes();

}  // namespace Zarvo::LevelLoop
