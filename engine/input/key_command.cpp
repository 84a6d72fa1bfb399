#include "engine/input/key_command.h"

#include "engine/core/world.h"
#include "engine/input/input_script_player.h"
#include "engine/input/keyboard_input.h"

namespace Engine {

void AddKeyCommand(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handler.
  _player.RegisterCommand({"key", 1, 1, false, {}}, [world = &_world](const InputScript::Command& _command) {
    KeyboardInput::Of(*world).Press(_command.m_Arguments[0]);
  });
}

}  // namespace Engine
