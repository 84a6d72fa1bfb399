/*
 * Binds two asset type names to C++ classes; the strings are matched as data, so renaming a class
 * must leave them unchanged.
 */
#include "game/core/asset_types.h"

#include "engine/core/asset.h"
#include "game/core/level_loop_state_db.h"
#include "game/core/state.h"

namespace Zarvo::Core {

void RegisterAssetTypes() {
  Engine::AssetTypes::Register<LevelLoop::State>("State");
  Engine::AssetTypes::Register<Zarvo::LevelLoop::LevelLoopStateDB>("LevelLoopStateDB");
}

}  // namespace Zarvo::Core
