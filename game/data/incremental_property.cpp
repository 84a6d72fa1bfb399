/*
 * Reads an upgrade's ladder and moves its step, which may lie past the top: reading clamps it,
 * stepping up tests it as stored.
 */
#include "game/data/incremental_property.h"

#include <algorithm>
#include <cstddef>

#include "game/core/logger.h"

namespace Zarvo::IncrementalIdle {

const IncrementalValue* IncrementalProperty::GetValue(int _index) const {
  if (_index < 0 || static_cast<std::size_t>(_index) >= m_Values.size()) return nullptr;
  return &m_Values[static_cast<std::size_t>(_index)];
}

int IncrementalProperty::GetCurrentStep() const {
  const int last = static_cast<int>(m_Values.size()) - 1;
  // With 3 levels a stored 5 reads as 2; an empty ladder reads as 0, for which GetValue answers
  // null.
  return std::clamp(m_CurrentValueIndex, 0, std::max(last, 0));
}

bool IncrementalProperty::IncrementValue() {
  if (GetNextValue() == nullptr) {
    Core::Logger::Log(m_Id, "Value has reached max value");
    return false;
  }
  ++m_CurrentValueIndex;
  return true;
}

}  // namespace Zarvo::IncrementalIdle
