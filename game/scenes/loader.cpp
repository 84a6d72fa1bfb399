/*
 * On start, hands the world over to the boot scene alone.
 */
#include "game/scenes/loader.h"

#include "engine/core/world.h"
#include "game/flow/scene_names.h"

namespace Zarvo::Game {

void Loader::OnStart() { GetWorld().GetScenes().LoadAlone(SceneNames::Boot); }

}  // namespace Zarvo::Game
