/*
 * Looks up levels on an upgrade's ladder and moves the current step up by one.
 */
#include "game/data/incremental_property.h"

#include <cstddef>

#include "game/core/logger.h"

namespace Zarvo::IncrementalIdle {

const IncrementalValue* IncrementalProperty::GetValue(int _index) const {
  // With three entries 0 to 2 pass; an empty ladder refuses every index.
  if (_index < 0 || static_cast<std::size_t>(_index) >= m_Values.size()) return nullptr;
  return &m_Values[static_cast<std::size_t>(_index)];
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
