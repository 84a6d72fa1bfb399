#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/core/next_index.h"
#include "game/data/authoring_curve.h"
#include "game/data/incremental_value.h"
#include "game/data/ladder_formula.h"

namespace Zarvo::IncrementalIdle {

// An upgrade: a ladder of levels and the current step on it (zero-based; the player sees step + 1).
// The value is m_Values[step].m_Value; the price of the next step is m_Values[step + 1].m_Cost.
// A ladder may be written as m_Formula instead; loading the section expands it into m_Values.
struct IncrementalProperty {
  std::string m_Id;
  std::int64_t m_MaxCost = 0;  // authoring only; 64 bits, as the prices are
  float m_MaxValue = 0.0F;  // authoring only
  AuthoringCurve m_CostCurve;
  AuthoringCurve m_ValueCurve;
  int m_CurrentValueIndex = 0;
  std::vector<IncrementalValue> m_Values;
  LadderFormula m_Formula;

  ENGINE_FIELDS(m_Id, m_MaxCost, m_MaxValue, m_CostCurve, m_ValueCurve, m_CurrentValueIndex, m_Values, m_Formula)

  // The entry at _index, or nothing outside the ladder.
  const IncrementalValue* GetValue(int _index) const;
  // The step as read: a saved step past a shorter ladder reads as the ladder's top, without
  // changing the step itself (it is the player's, and a longer ladder may come back).
  int GetCurrentStep() const;
  const IncrementalValue* GetCurrentValue() const { return GetValue(GetCurrentStep()); }
  // Nothing at or past the top.
  const IncrementalValue* GetNextValue() const { return GetValue(Core::NextIndex(m_CurrentValueIndex)); }
  // One step up when a next entry exists; otherwise logs "Value has reached max value" and refuses.
  bool IncrementValue();
};

}  // namespace Zarvo::IncrementalIdle
