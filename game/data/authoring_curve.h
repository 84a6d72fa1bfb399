#pragma once

#include <vector>

#include "engine/core/record_fields.h"

namespace Zarvo::IncrementalIdle {

// A designer's curve kept with an upgrade ladder for authoring; the game never reads it.
struct AuthoringCurve {
  struct Key {
    float m_Time = 0.0F;
    float m_Value = 0.0F;
    ENGINE_FIELDS(m_Time, m_Value)
  };
  std::vector<Key> m_Keys;
  ENGINE_FIELDS(m_Keys)
};

}  // namespace Zarvo::IncrementalIdle
