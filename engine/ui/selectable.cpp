/*
 * Keeps a control's colour in step with its pressed flag and interactability, and tells whether it
 * has been in view long enough to take a press. Enabling, pointer events and SetInteractable lead
 * to EvaluateAndTransition, which starts a fade only when the state differs from the last one
 * shown. Clearing m_Shown forces the next transition.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

bool Selectable::IsInteractable() const {
  if (!m_Interactable) return false;
  if (!CanvasGroup::AnyExist()) return true;
  // One enabled group with its flag off, at any height, is enough; a group nearer the control
  // cannot overrule it.
  for (const SceneObject* o = &GetObject(); o != nullptr; o = o->GetParent())
    if (const auto* group = o->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled() && !group->m_Interactable)
      return false;
  return true;
}

void Selectable::SetInteractable(bool _interactable) {
  if (m_Interactable == _interactable) return;
  m_Interactable = _interactable;
  // Otherwise the control would come back looking pressed when made interactable again.
  if (!_interactable) m_Pressed = false;
  // A control that turns pressable under a finger has only now come up for it: the wait starts again.
  else RestartWait(GetWorld().GetTime().RealTime());
  EvaluateAndTransition(false);
}

Selectable::SelectionState Selectable::ComputeState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (m_Pressed) return SelectionState::Pressed;
  return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool _instant) {
  const SelectionState state = ComputeState();
  // Repeated calls in an unchanged state must not restart a running fade.
  if (m_Shown && state == m_State) return;
  m_State = state;
  m_Shown = true;
  if (IsActiveAndEnabled()) DoStateTransition(state, _instant);
}

void Selectable::DoStateTransition(SelectionState _state, bool _instant) {
  Graphic* target = m_TargetGraphic.Get();
  if (target == nullptr) return;
  glm::vec4 color = m_Colors.m_NormalColor;
  switch (_state) {
    case SelectionState::Highlighted: color = m_Colors.m_HighlightedColor; break;
    case SelectionState::Pressed: color = m_Colors.m_PressedColor; break;
    case SelectionState::Selected: color = m_Colors.m_SelectedColor; break;
    case SelectionState::Disabled: color = m_Colors.m_DisabledColor; break;
    case SelectionState::Normal: break;
  }
  // The fade ignores the time scale, so buttons still react while the game is paused.
  target->CrossFadeColor(color * m_Colors.m_ColorMultiplier, _instant ? 0.0F : m_Colors.m_FadeDuration, true, true);
}

bool Selectable::IsArmed(double _realTime) const {
  // With m_ArmSeconds 0.5 and in view since 10.0, a press at 10.4 is refused and one at 10.5
  // accepted.
  return m_ArmSeconds <= 0.0F || _realTime - m_InViewSince >= static_cast<double>(m_ArmSeconds);
}

void Selectable::OnEnable() {
  m_InViewSince = GetWorld().GetTime().RealTime();
  m_Shown = false;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  m_Pressed = false;
  m_State = SelectionState::Normal;
  if (Graphic* target = m_TargetGraphic.Get()) target->CrossFadeColor(m_Colors.m_NormalColor, 0.0F, true, true);
}

void Selectable::OnPointerDown(const glm::vec2& /*_canvasPoint*/) {
  if (!IsInteractable()) return;
  m_Pressed = true;
  EvaluateAndTransition(false);
}

// Interactability is not tested here, so a control disabled while held is still released.
void Selectable::OnPointerUp(const glm::vec2& /*_canvasPoint*/) {
  m_Pressed = false;
  EvaluateAndTransition(false);
}

}  // namespace Engine::UI
