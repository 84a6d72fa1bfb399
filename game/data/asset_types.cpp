#include "game/data/asset_types.h"

#include "engine/core/asset.h"
#include "game/data/data_asset_types.h"
#include "game/data/player_data.h"

namespace Zarvo::Data {

void RegisterAssetTypes() {
  Engine::AssetTypes::Register<PlayerData>("PlayerData");
  RegisterConfigurationAssetTypes();
}

}  // namespace Zarvo::Data
