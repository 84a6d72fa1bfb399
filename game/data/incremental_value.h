#pragma once

#include <cstdint>

#include "engine/core/record_fields.h"

namespace Zarvo::IncrementalIdle {

// One level of an upgrade ladder: the coins to reach it and the property's value there.
struct IncrementalValue {
  std::int64_t m_Cost = 0;
  float m_Value = 0.0F;
  ENGINE_FIELDS(m_Cost, m_Value)
};

// A ladder level that also carries a stamina cap; no section uses it.
struct StaminaValue : IncrementalValue {
  float m_MaxStamina = 0.0F;
  ENGINE_FIELDS(m_Cost, m_Value, m_MaxStamina)
};

}  // namespace Zarvo::IncrementalIdle
