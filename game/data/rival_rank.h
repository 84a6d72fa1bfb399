#pragma once

#include "engine/core/record_fields.h"

namespace Zarvo::Data {

// One rung of the rank ladder: the rival of that rank, as the rank bar reaches it and the rival's
// board view is filled for it.
struct RivalRank {
  int m_Rank = 0;              // 1 is best
  float m_TriggerTime = 0.0F;  // score threshold
  float m_MoneyOffset = 0.0F;  // how many coins the rival of this rank has more than the player
  ENGINE_FIELDS(m_Rank, m_TriggerTime, m_MoneyOffset)
};

}  // namespace Zarvo::Data
