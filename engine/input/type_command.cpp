#include "engine/input/type_command.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/input_field.h"

namespace Engine {

void AddTypeCommand(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handler.
  _player.RegisterCommand({"type", 2, 2, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string& name = _command.m_Arguments[0];
    for (UI::InputField* field : world->FindAllOfType<UI::InputField>())
      if (field->GetObject().GetName() == name && field->IsActiveAndEnabled() && field->IsInteractable()) {
        field->SetText(_command.m_Arguments[1]);
        return;
      }
    Log::Error("input script line " + std::to_string(_command.m_Line) +
               ": no active, interactable input field named '" + name + "' to type into");
  });
}

}  // namespace Engine
