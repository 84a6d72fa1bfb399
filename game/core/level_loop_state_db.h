#pragma once

#include "game/core/database.h"
#include "game/core/state.h"

namespace Zarvo::LevelLoop {

// Every level-loop state; item 0 is where the walk begins.
class LevelLoopStateDB : public Core::Data::Database<LevelLoopStateDB, Core::LevelLoop::State> {};

}  // namespace Zarvo::LevelLoop
