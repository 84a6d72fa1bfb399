#pragma once

#include <string_view>

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace Engine {
class World;
}

namespace Engine::UI {

// A pressable control: a press released over it is a click and raises m_OnClick.
class Button : public Selectable {
 public:
  UIEvent<> m_OnClick;

  void OnPointerClick(const glm::vec2& _canvasPoint) override;
  // A full press from code: down, up, click, as a finger would (nothing when not interactable).
  bool Press();
  // Presses the first interactable button on an active object of that name in the loaded scenes;
  // false when there is none.
  static bool PressByName(World& _world, std::string_view _name);
};

}  // namespace Engine::UI
