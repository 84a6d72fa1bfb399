#pragma once

#include "game/data/game_data.h"

namespace Zarvo::Data {

// Whether a save holds anything a player earned beyond a new game: a level passed, an upgrade step,
// or a gear or shape in a slot record. Coins alone do not count: a new game is given some.
bool HasProgress(const Local::GameData& _data);

}  // namespace Zarvo::Data
