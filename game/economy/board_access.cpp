/*
 * Walks from the map controller to its active map and on to that map's grid, afresh on each call;
 * a null on the way ends the walk as null, or as 0 free slots.
 */
#include "game/economy/board_access.h"

#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::UI {

Game::Map* BoardAccess::ActiveMap() {
  Game::MapController* controller = Game::MapController::Find();
  return controller != nullptr ? controller->GetActiveMap() : nullptr;
}

Game::Grid* BoardAccess::ActiveGrid() {
  Game::Map* map = ActiveMap();
  return map != nullptr ? map->m_Grid.Get() : nullptr;
}

int BoardAccess::FreeInventorySlots() {
  const Game::Grid* grid = ActiveGrid();
  return grid != nullptr ? grid->GetEmptyMergeSlotCount() : 0;
}

}  // namespace Zarvo::UI
