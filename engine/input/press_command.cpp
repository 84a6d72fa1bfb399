#include "engine/input/press_command.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/button.h"

namespace Engine {

void AddPressCommand(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handler.
  _player.RegisterCommand({"press", 1, 1, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string& name = _command.m_Arguments[0];
    if (!UI::Button::PressByName(*world, name))
      Log::Error("input script line " + std::to_string(_command.m_Line) + ": no active, interactable button named '" +
                 name + "' to press");
  });
}

}  // namespace Engine
