#include "engine/ui/button.h"

#include "engine/core/world.h"

namespace Engine::UI {

void Button::OnPointerClick(const glm::vec2& /*_canvasPoint*/) {
  if (IsActiveAndEnabled() && IsInteractable()) m_OnClick.Emit();
}

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  const glm::vec2 nowhere(0.0F);
  OnPointerDown(nowhere);
  OnPointerUp(nowhere);
  OnPointerClick(nowhere);
  return true;
}

bool Button::PressByName(World& _world, std::string_view _name) {
  for (Button* button : _world.FindAllOfType<Button>())
    if (button->GetObject().GetName() == _name && button->IsActiveAndEnabled() && button->IsInteractable())
      return button->Press();
  return false;
}

}  // namespace Engine::UI
