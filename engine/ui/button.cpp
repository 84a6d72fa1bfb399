/*
 * Turns pointer clicks and presses made from code, directly or by object name, into m_OnClick;
 * both go through OnPointerClick, which drops them while the button is inactive or not
 * interactable.
 */
#include "engine/ui/button.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"

namespace Engine::UI {

void Button::OnPointerClick(const glm::vec2& /*_canvasPoint*/) {
  if (IsActiveAndEnabled() && IsInteractable()) m_OnClick.Emit();
}

bool Button::Press() {
  if (!IsActiveAndEnabled() || !IsInteractable()) return false;
  const glm::vec2 nowhere(0.0F);
  OnPointerDown(nowhere);
  OnPointerUp(nowhere);
  // This checks the state again, so m_OnClick stays silent if the down or up step left the button
  // disabled.
  OnPointerClick(nowhere);
  return true;
}

Button* Button::FindByName(World& _world, std::string_view _name) {
  return FindByName(_world.FindAllOfType<Button>(), _name);
}

Button* Button::FindByName(const std::vector<Button*>& _buttons, std::string_view _name) {
  // A button of the right name that can't be pressed is passed over, so a later namesake can still
  // match.
  for (Button* button : _buttons)
    if (button->GetObject().GetName() == _name && button->IsActiveAndEnabled() && button->IsInteractable())
      return button;
  return nullptr;
}

bool Button::PressByName(World& _world, std::string_view _name) {
  Button* button = FindByName(_world, _name);
  return button != nullptr && button->Press();
}

bool Button::GetCanvasCentre(glm::vec2& _centre) const {
  const RectTransform* rect = GetObject().GetComponent<RectTransform>();
  if (rect == nullptr) return false;
  // A minimum of (10, 20) and a size of (100, 40) give (60, 40), which the matrix then maps to the
  // canvas.
  _centre = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
  return true;
}

}  // namespace Engine::UI
