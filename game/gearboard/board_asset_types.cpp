/*
 * Makes the gear definition type known to the engine's asset registry under its name.
 */
#include "game/gearboard/board_asset_types.h"

#include "engine/core/asset.h"
#include "game/gearboard/gear_template.h"

namespace Zarvo::Game {

void RegisterBoardAssetTypes() { Engine::AssetTypes::Register<GearDefinition>("GearDefinition"); }

}  // namespace Zarvo::Game
