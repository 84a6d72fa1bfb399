/*
 * Ties type names to the level-loop action classes, so that the asset system can find each class
 * by its name.
 */
#include "game/flow/flow_asset_types.h"

#include "engine/core/asset.h"
#include "game/flow/actions/action_level_clear.h"
#include "game/flow/actions/action_level_complete.h"
#include "game/flow/actions/action_level_fail.h"
#include "game/flow/actions/action_level_finish.h"
#include "game/flow/actions/action_level_setup.h"
#include "game/flow/actions/action_next_level.h"
#include "game/flow/actions/action_play.h"
#include "game/flow/actions/action_return_duel.h"
#include "game/flow/actions/action_wait_player_act.h"
#include "game/flow/actions/action_wait_tap_to_play.h"

namespace Zarvo::LevelLoop {

// Each string is a key separate from the C++ identifier. Renaming a class does not change its key,
// and changing a key breaks the lookup for assets that use the old one. A new action needs its own
// line here, and this function has to run before assets naming these types are read.
void RegisterAssetTypes() {
  Engine::AssetTypes::Register<ActionLevelClear>("ActionLevelClear");
  Engine::AssetTypes::Register<ActionLevelSetup>("ActionLevelSetup");
  Engine::AssetTypes::Register<ActionWaitTapToPlay>("ActionWaitTapToPlay");
  Engine::AssetTypes::Register<ActionWaitPlayerAct>("ActionWaitPlayerAct");
  Engine::AssetTypes::Register<ActionPlay>("ActionPlay");
  Engine::AssetTypes::Register<ActionLevelFinish>("ActionLevelFinish");
  Engine::AssetTypes::Register<ActionLevelComplete>("ActionLevelComplete");
  Engine::AssetTypes::Register<ActionLevelFail>("ActionLevelFail");
  Engine::AssetTypes::Register<ActionNextLevel>("ActionNextLevel");
  Engine::AssetTypes::Register<ActionReturnDuel>("ActionReturnDuel");
}

}  // namespace Zarvo::LevelLoop
