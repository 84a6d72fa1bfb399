/*
 * Runs an action when a finger taps this component's object. Taps arrive through a connection made
 * on enable and dropped on disable, and both taps and code go through the checks in Press.
 */
#include "game/gearboard/board_button.h"

#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"

namespace Zarvo::Game {

bool BoardButton::Press() {
  if (!m_Interactable || !IsActiveAndEnabled() || !m_OnClick) return false;
  // A copy: the action may replace the button's own.
  const std::function<void()> action = m_OnClick;
  action();
  return true;
}

void BoardButton::OnFingerTap(const Engine::Finger& _finger) {
  // The picked object must be this very one; a tap that picks a child object does not press.
  if (!_finger.m_IsOverInterface && _finger.m_PickedObject.Get() == &GetObject()) Press();
}

void BoardButton::OnEnable() {
  m_TapId = Engine::GestureInput::Of(GetWorld()).FingerTap().Connect(this, [this](const Engine::Finger& _finger) {
    OnFingerTap(_finger);
  });
}

void BoardButton::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerTap().Disconnect(m_TapId); }

}  // namespace Zarvo::Game
