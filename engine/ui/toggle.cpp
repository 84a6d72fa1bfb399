/*
 * Flips a flag on a click and mirrors it in the enabled state of its graphic, which is updated
 * before listeners hear of the change.
 */
#include "engine/ui/toggle.h"

#include "engine/core/scene_object.h"
#include "engine/ui/graphic.h"

namespace Engine::UI {

void Toggle::SetIsOn(bool _on, bool _notify) {
  if (m_IsOn == _on) return;
  m_IsOn = _on;
  ShowGraphic();
  if (_notify) m_OnValueChanged.Emit(m_IsOn);
}

void Toggle::ShowGraphic() {
  if (Graphic* graphic = m_Graphic.Get()) graphic->SetEnabled(m_IsOn);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  // SetIsOn skips an unchanged value, so the initial one is shown here.
  ShowGraphic();
}

void Toggle::OnPointerClick(const glm::vec2& /*_canvasPoint*/) {
  if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

}  // namespace Engine::UI
