#pragma once

namespace Zarvo::Game {

// The gear board's asset types ("GearDefinition"); registering again changes nothing.
void RegisterBoardAssetTypes();

}  // namespace Zarvo::Game
