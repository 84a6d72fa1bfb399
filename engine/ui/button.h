#pragma once

#include <string_view>
#include <vector>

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
  // The first interactable button on an active object of that name in the loaded scenes, or null.
  static Button* FindByName(World& _world, std::string_view _name);
  // The same among buttons listed beforehand (FindAllOfType's list), for many names in a row.
  static Button* FindByName(const std::vector<Button*>& _buttons, std::string_view _name);
  // Presses FindByName's button; false when there is none.
  static bool PressByName(World& _world, std::string_view _name);
  // The middle of the button's rectangle in canvas pixels (top-left origin, y down); false for a
  // button without one.
  bool GetCanvasCentre(glm::vec2& _centre) const;
};

}  // namespace Engine::UI
