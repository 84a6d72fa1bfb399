#include "game/ui/property_btn_income.h"
#include "game/core/number_text.h"

#include "game/data/incremental_property.h"

namespace Zarvo::UI {

void PropertyBtn_Income::ShowRange(float _from, std::optional<float> _to) {
  WriteTexts(m_ValueFroms, m_ValuePrefix + Core::WholeNumber(_from) + m_ValueSuffix);
  if (_to) WriteTexts(m_ValueTos, m_ValuePrefix + Core::WholeNumber(*_to) + m_ValueSuffix);
}

void PropertyBtn_Income::OnUpdate() {
  if (m_AutoUpdate) UpdateState();
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* current = property != nullptr ? property->GetCurrentValue() : nullptr;
  if (current == nullptr) return;
  const IncrementalIdle::IncrementalValue* next = property->GetNextValue();
  ShowRange(current->m_Value, next != nullptr ? std::optional<float>(next->m_Value) : std::nullopt);
}

}  // namespace Zarvo::UI
