/*
 * Ties two classes to their type names and delegates the rest, so one call registers both groups.
 */
#include "game/data/asset_types.h"

#include "engine/core/asset.h"
#include "game/data/data_asset_types.h"
#include "game/data/duel_ai_data.h"
#include "game/data/player_data.h"

namespace Zarvo::Data {

void RegisterAssetTypes() {
  Engine::AssetTypes::Register<PlayerData>("PlayerData");
  Engine::AssetTypes::Register<DuelAIData>("DuelAIData");
  RegisterConfigurationAssetTypes();
}

}  // namespace Zarvo::Data
