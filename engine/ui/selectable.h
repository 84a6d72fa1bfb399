#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Engine::UI {

class Graphic;

// The colours of a control's states; the state colour tints the target graphic.
struct ColorBlock {
  glm::vec4 m_NormalColor{1.0F};
  glm::vec4 m_HighlightedColor{0.96F, 0.96F, 0.96F, 1.0F};
  glm::vec4 m_PressedColor{0.78F, 0.78F, 0.78F, 1.0F};
  glm::vec4 m_SelectedColor{0.96F, 0.96F, 0.96F, 1.0F};
  glm::vec4 m_DisabledColor{0.78F, 0.78F, 0.78F, 0.5F};
  float m_ColorMultiplier = 1.0F;
  float m_FadeDuration = 0.1F;
};

// Base of the controls the finger works: a visual state (normal, highlighted, pressed, selected,
// disabled) shown by tinting the target graphic with the colour block, and the pointer hooks the
// event system calls. Not interactable (itself, or through a canvas group above it) means disabled.
class Selectable : public Component {
 public:
  enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

  ColorBlock m_Colors;
  Ref<Graphic> m_TargetGraphic;
  // Real seconds the control must have been in view before a finger's press counts (0: at once).
  // A button that comes up under a finger must not take the tap meant for what was there: a press
  // that comes too early is no press, and the wait starts again from it, so a player tapping on
  // and on reaches the button only after a pause.
  float m_ArmSeconds = 0.0F;

  bool IsInteractable() const;
  void SetInteractable(bool _interactable);
  SelectionState GetCurrentState() const { return m_State; }
  bool IsPressed() const { return m_Pressed; }
  // Whether a finger's press at that real time counts (see m_ArmSeconds).
  bool IsArmed(double _realTime) const;
  // The wait starts again from that real time: after a press that did not count, or when the
  // control changes into something else under the finger (a new offer in the same place), or
  // turns interactable again.
  void RestartWait(double _realTime) { m_InViewSince = _realTime; }

  // Pointer hooks, called by the event system (positions in canvas pixels, y down).
  virtual void OnPointerDown(const glm::vec2& _canvasPoint);
  virtual void OnPointerUp(const glm::vec2& _canvasPoint);
  virtual void OnPointerClick(const glm::vec2& /*_canvasPoint*/) {}
  virtual void OnDrag(const glm::vec2& /*_canvasPoint*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Shows a state: tints the target graphic (instantly, or over the fade duration).
  virtual void DoStateTransition(SelectionState _state, bool _instant);
  // Recomputes the state and shows it when it changed.
  void EvaluateAndTransition(bool _instant);

 private:
  SelectionState ComputeState() const;

  SelectionState m_State = SelectionState::Normal;
  bool m_Interactable = true;
  bool m_Pressed = false;
  bool m_Shown = false;  // a state was shown since enabling
  double m_InViewSince = 0.0;  // real time of the last enabling (or restarted wait)
};

}  // namespace Engine::UI
