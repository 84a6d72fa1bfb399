#include "game/ui/property_btn_income.h"
#include <cmath>
#include <cstdint>

#include "game/core/number_text.h"
#include "game/core/utilities.h"

#include "game/data/incremental_property.h"

namespace Zarvo::UI {

namespace {
// A whole number, abbreviated the game's way from five digits on ("258K"): the card's halves are
// narrow, and a ladder may climb to six digits.
std::string RangeNumber(float _value) {
  if (!(std::fabs(_value) >= 9999.5F)) return Core::WholeNumber(_value);
  return Core::Utilities::Utilities::GetPrettyValue(static_cast<std::int64_t>(std::llround(_value)));
}
}  // namespace

void PropertyBtn_Income::ShowRange(float _from, std::optional<float> _to) {
  WriteTexts(m_ValueFroms, m_ValuePrefix + RangeNumber(_from) + m_ValueSuffix);
  if (_to) WriteTexts(m_ValueTos, m_ValuePrefix + RangeNumber(*_to) + m_ValueSuffix);
}

void PropertyBtn_Income::OnUpdate() {
  // This override replaces the base OnUpdate, so the auto-update has to be repeated here.
  if (m_AutoUpdate) UpdateState();
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  const IncrementalIdle::IncrementalValue* current = property != nullptr ? property->GetCurrentValue() : nullptr;
  if (current == nullptr) return;
  const IncrementalIdle::IncrementalValue* next = property->GetNextValue();
  ShowRange(current->m_Value, next != nullptr ? std::optional<float>(next->m_Value) : std::nullopt);
}

}  // namespace Zarvo::UI
