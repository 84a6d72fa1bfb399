/*
 * Writes a gate's label into two texts: the type name in one, the operation's sign joined to the
 * value in the other.
 */
#include "game/runner/numeric_gate.h"
#include "game/core/number_text.h"


namespace Zarvo::RunnerGenerator {

void NumericGate::OnValidate() {
  // Stricter than the update itself, which fills whichever text is linked: an edit refreshes
  // nothing until both are.
  if (m_TypeText.Get() != nullptr && m_NumericText.Get() != nullptr) UpdateGateElements();
}

void NumericGate::UpdateGateElements() {
  if (auto* type = m_TypeText.Get()) type->SetText(m_GateType);
  if (auto* numeric = m_NumericText.Get()) numeric->SetText(GetOperation() + Core::DefaultNumber(m_Value));
}

std::string NumericGate::GetOperation() const {
  switch (m_Operation) {
    case Operation::Subtract:
      return "-";
    case Operation::Multiply:
      return "x";
    case Operation::Divide:
      return "%";
    case Operation::Add:
    default:
      return "+";
  }
}

}  // namespace Zarvo::RunnerGenerator
