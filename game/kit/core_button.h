#pragma once

#include <glm/glm.hpp>

#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace Zarvo::UI {

// The interface's button: every state change tints the whole button (all its graphics and texts)
// at once, and every release of a press plays the click feedback.
class CoreButton : public Engine::UI::Button {
 public:
  enum class Type { Default = 0, Outlined = 1, Shadowed = 2, Transparent = 3 };

  Engine::Ref<Engine::FeedbackSequence> m_ClickFeedback;
  // The look in the editor; nothing reads these at run time.
  Engine::Ref<Engine::UI::Graphic> m_Inline;
  Engine::Ref<Engine::UI::Graphic> m_Outline;
  Engine::Ref<Engine::UI::Graphic> m_Shadow;
  Type m_Type = Type::Default;
  glm::vec4 m_OutlineColor{1.0F};
  glm::vec4 m_InlineColor{1.0F};
  glm::vec4 m_ShadowColor{0.0F, 0.0F, 0.0F, 0.5F};
  glm::vec2 m_ShadowDistance{0.0F, -8.0F};

  void OnPointerUp(const glm::vec2& _canvasPoint) override;

  void NormalState() { ApplyState(m_Colors.m_NormalColor); }
  void HighLightState() { ApplyState(m_Colors.m_HighlightedColor); }
  void PressState() { ApplyState(m_Colors.m_PressedColor); }
  void SelectState() { ApplyState(m_Colors.m_SelectedColor); }
  void DisableState() { ApplyState(m_Colors.m_DisabledColor); }
  void ApplyState(const glm::vec4& _color);

 protected:
  void DoStateTransition(SelectionState _state, bool _instant) override;
};

}  // namespace Zarvo::UI
