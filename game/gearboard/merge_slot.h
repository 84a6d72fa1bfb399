#pragma once

#include "game/gearboard/base_grid_slot.h"

namespace Zarvo::Game {

// A slot of the short row where bought and granted gears arrive; it behaves as the base slot.
class MergeSlot : public BaseGridSlot {
 public:
  MergeSlot() { m_SlotType = SlotType::MergeSlot; }
};

}  // namespace Zarvo::Game
