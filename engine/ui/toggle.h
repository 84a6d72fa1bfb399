#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine::UI {

// An on/off switch: a click flips it; m_Graphic (the check mark or knob) is shown while on.
class Toggle final : public Selectable {
 public:
  Ref<Graphic> m_Graphic;
  UIEvent<bool> m_OnValueChanged;

  bool IsOn() const { return m_IsOn; }
  // Raises m_OnValueChanged when the value changes and _notify is set.
  void SetIsOn(bool _on, bool _notify = true);

  void OnPointerClick(const glm::vec2& _canvasPoint) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();
  bool m_IsOn = false;
};

}  // namespace Engine::UI
