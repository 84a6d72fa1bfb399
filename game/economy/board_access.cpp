/*
 * Tells the boosts how much inventory room the active grid has, asking for the grid afresh on
 * every call.
 */
#include "game/economy/board_access.h"

#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::UI {

int BoardAccess::FreeInventorySlots() {
  const Game::Grid* grid = Game::MapController::FindActiveGrid();
  return grid != nullptr ? grid->GetEmptyMergeSlotCount() : 0;
}

}  // namespace Zarvo::UI
