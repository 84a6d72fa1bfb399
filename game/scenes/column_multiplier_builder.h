#pragma once

#include <vector>

#include "game/scenes/shape_board_layout.h"

namespace Zarvo::Game {

class ColumnMultiplierController;
class GridController;

// The column multipliers of a shape board: a badge by each main slot a layout names, offered one
// after another in the layout's order; an entry naming no main slot is skipped with a warning.
class ColumnMultiplierBuilder {
 public:
  static ColumnMultiplierController& Build(GridController& _board,
                                           const std::vector<ShapeBoardLayout::ColumnMultiplier>& _entries);
};

}  // namespace Zarvo::Game
