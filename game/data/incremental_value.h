#pragma once

#include <cstdint>
#include <limits>

#include "engine/core/record_fields.h"

namespace Zarvo::IncrementalIdle {

// One level of an upgrade ladder: the coins to reach it and the property's value there.
struct IncrementalValue {
  std::int64_t m_Cost = 0;
  float m_Value = 0.0F;
  ENGINE_FIELDS(m_Cost, m_Value)

  // The pack entry an "Add" value names, value - 1: -1 (none) below 1 or for a value that is not
  // a number, and saturated above the int range, so that no ladder value overflows an index.
  int PackIndex() const {
    if (!(m_Value >= 1.0F)) return -1;
    if (m_Value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max() - 1;
    return static_cast<int>(m_Value) - 1;
  }
};

// A ladder level that also carries a stamina cap; no section uses it.
struct StaminaValue : IncrementalValue {
  float m_MaxStamina = 0.0F;
  ENGINE_FIELDS(m_Cost, m_Value, m_MaxStamina)
};

}  // namespace Zarvo::IncrementalIdle
