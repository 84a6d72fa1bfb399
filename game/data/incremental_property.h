#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/core/next_index.h"
#include "game/data/authoring_curve.h"
#include "game/data/incremental_value.h"

namespace Zarvo::IncrementalIdle {

// An upgrade: a ladder of levels and the current step on it (zero-based; the player sees step + 1).
// The value is m_Values[step].m_Value; the price of the next step is m_Values[step + 1].m_Cost.
struct IncrementalProperty {
  std::string m_Id;
  int m_MaxCost = 0;        // authoring only
  float m_MaxValue = 0.0F;  // authoring only
  AuthoringCurve m_CostCurve;
  AuthoringCurve m_ValueCurve;
  int m_CurrentValueIndex = 0;
  std::vector<IncrementalValue> m_Values;

  ENGINE_FIELDS(m_Id, m_MaxCost, m_MaxValue, m_CostCurve, m_ValueCurve, m_CurrentValueIndex, m_Values)

  // The entry at _index, or nothing outside the ladder.
  const IncrementalValue* GetValue(int _index) const;
  const IncrementalValue* GetCurrentValue() const { return GetValue(m_CurrentValueIndex); }
  const IncrementalValue* GetNextValue() const { return GetValue(Core::NextIndex(m_CurrentValueIndex)); }
  // One step up when a next entry exists; otherwise logs "Value has reached max value" and refuses.
  bool IncrementValue();
};

}  // namespace Zarvo::IncrementalIdle
