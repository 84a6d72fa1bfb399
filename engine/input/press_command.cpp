#include "engine/input/press_command.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/button.h"

namespace Engine {

void AddPressCommand(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handler.
  _player.RegisterCommand({"press", 1, 1, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string& name = _command.m_Arguments[0];
    const std::string line = "input script line " + std::to_string(_command.m_Line);
    UI::Button* button = UI::Button::FindByName(*world, name);
    if (button == nullptr) {
      Log::Error(line + ": no active, interactable button named '" + name + "' to press");
      return;
    }
    // As a finger pressing it would: something covering the whole game (a full-screen ad) takes it.
    // A button without a rectangle is offered at the middle of the screen.
    GestureInput& input = GestureInput::Of(*world);
    glm::vec2 at = 0.5F * input.ScreenSize();
    button->GetCanvasCentre(at);
    if (input.IsPressTaken(at)) {
      Log::Info(line + ": the press on '" + name + "' was taken by what covers the screen");
      return;
    }
    button->Press();
  });
}

}  // namespace Engine
