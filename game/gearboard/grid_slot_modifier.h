#pragma once

#include "engine/core/component.h"

namespace Zarvo::Game {

// Beside each slot: the slot's income multiplier, read by the gear's income (1: no bonus).
class GridSlotModifier : public Engine::Component {
 public:
  float m_IncomeMultiplier = 1.0F;
};

}  // namespace Zarvo::Game
