#pragma once

#include "game/gearboard/base_grid_slot.h"
#include "game/gearboard/gear.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::Testing {

// For tests that count coins or pixels of a board of their own: a new game's start gears are taken
// off the active map (they go at the end of the frame, as every destroyed gear does).
inline void ClearActiveBoard() {
  const Game::MapController* controller = Game::MapController::Find();
  Game::Map* map = controller != nullptr ? controller->GetActiveMap() : nullptr;
  Game::Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  if (grid == nullptr) return;
  const auto gears = grid->m_Gears;  // removing edits the list
  for (const auto& ref : gears) {
    Game::Gear* gear = ref.Get();
    if (gear == nullptr) continue;
    if (Game::BaseGridSlot* slot = gear->m_PlacedSlot.Get()) slot->EmptyIt();
    grid->RemoveGear(gear);
  }
}

}  // namespace Zarvo::Testing
