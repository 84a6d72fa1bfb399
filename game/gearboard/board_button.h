#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/input/finger.h"

namespace Zarvo::Game {

// A button drawn on the board (a group's price, a row's unlock offer): a tap that began on its
// object's collider presses it, unless the finger began over the interface.
class BoardButton : public Engine::Component {
 public:
  std::function<void()> m_OnClick;

  bool IsInteractable() const { return m_Interactable; }
  void SetInteractable(bool _interactable) { m_Interactable = _interactable; }
  // A press from code, as a tap would (nothing when not interactable).
  bool Press();

  void OnFingerTap(const Engine::Finger& _finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool m_Interactable = true;
  std::uint64_t m_TapId = 0;
};

}  // namespace Zarvo::Game
