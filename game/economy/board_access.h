#pragma once

namespace Zarvo::UI {

// The board the boosts give gears to: the active map of the level's board.
struct BoardAccess {
  // Free inventory slots of the active grid; 0 without a board.
  static int FreeInventorySlots();
};

}  // namespace Zarvo::UI
