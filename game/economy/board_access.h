#pragma once

namespace Zarvo::Game {
class Grid;
class Map;
}  // namespace Zarvo::Game

namespace Zarvo::UI {

// The board the boosts give gears to: the active map of the level's board, and its grid.
struct BoardAccess {
  static Game::Map* ActiveMap();
  static Game::Grid* ActiveGrid();
  // Free inventory slots of the active grid; 0 without a board.
  static int FreeInventorySlots();
};

}  // namespace Zarvo::UI
