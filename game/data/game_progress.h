#pragma once

#include <span>
#include <string>

#include "game/data/game_data.h"

namespace Zarvo::Data {

// A gear the game itself puts on a map's slot in a new game (the map's layout says which).
struct GivenGear {
  std::string m_Map;
  std::string m_Slot;
  std::string m_Gear;
};

// Whether a save holds anything a player earned beyond a new game: a level passed, an upgrade step,
// or a gear or shape in a slot record. What the game gave is not: coins (a new game is given some),
// nor a gear of _given still on its slot.
bool HasProgress(const Local::GameData& _data, std::span<const GivenGear> _given = {});

}  // namespace Zarvo::Data
