/*
 * Ties the configuration and content classes to their type names. RegisterAssetTypes already calls
 * this. The strings must match the files, so renaming a class must leave its string as it is.
 */
#include "game/data/data_asset_types.h"

#include "engine/core/asset.h"
#include "game/data/gear_pack_list.h"
#include "game/data/local_variables.h"
#include "game/data/remote_variables.h"
#include "game/data/shop_data.h"
#include "game/data/shop_item.h"

namespace Zarvo::Data {

void RegisterConfigurationAssetTypes() {
  Engine::AssetTypes::Register<RemoteVariables>("RemoteVariables");
  Engine::AssetTypes::Register<LocalVariables>("LocalVariables");
  Engine::AssetTypes::Register<GearPackList>("GearPackList");
  Engine::AssetTypes::Register<ShopItem>("ShopItem");
  Engine::AssetTypes::Register<ShopData>("ShopData");
}

}  // namespace Zarvo::Data
