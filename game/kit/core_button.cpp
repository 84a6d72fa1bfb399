/*
 * Tints a whole button to match its selection state and plays feedback on release. Both overrides
 * run the base button's handling first and then add their own part.
 */
#include "game/kit/core_button.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

void CoreButton::DoStateTransition(SelectionState _state, bool _instant) {
  // _instant goes only to the base class; the tint below uses a zero duration either way.
  Button::DoStateTransition(_state, _instant);
  switch (_state) {
    case SelectionState::Highlighted: ApplyState(m_Colors.m_HighlightedColor); break;
    case SelectionState::Pressed: ApplyState(m_Colors.m_PressedColor); break;
    case SelectionState::Selected: ApplyState(m_Colors.m_SelectedColor); break;
    case SelectionState::Disabled: ApplyState(m_Colors.m_DisabledColor); break;
    // Covers the normal state and any state not listed above.
    default: ApplyState(m_Colors.m_NormalColor); break;
  }
}

void CoreButton::ApplyState(const glm::vec4& _color) {
  // Graphics, then images, then texts: images and texts are graphics too and get the colour again.
  std::vector<Engine::UI::Graphic*> graphics;
  std::vector<Engine::UI::Image*> images;
  std::vector<Engine::UI::Text*> texts;
  // Gathered anew on every call, so children added since the last state change are tinted too.
  GetObject().GetComponentsInChildren(graphics, true);
  GetObject().GetComponentsInChildren(images, true);
  GetObject().GetComponentsInChildren(texts, true);
  for (auto* g : graphics) g->CrossFadeColor(_color, 0.0F, true, true);
  for (auto* i : images) i->CrossFadeColor(_color, 0.0F, true, true);
  for (auto* t : texts) t->CrossFadeColor(_color, 0.0F, true, true);
}

void CoreButton::OnPointerUp(const glm::vec2& _canvasPoint) {
  Button::OnPointerUp(_canvasPoint);
  // Plays wherever the release point lies, as the point is not tested here.
  if (Engine::FeedbackSequence* feedback = m_ClickFeedback.Get()) feedback->Play();
}

}  // namespace Zarvo::UI
