#include "engine/input/type_command.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/input/input_script_player.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

namespace {

UI::InputField* FindField(const World& _world, const std::string& _name) {
  for (UI::InputField* field : _world.FindAllOfType<UI::InputField>())
    if (field->GetObject().GetName() == _name && field->IsActiveAndEnabled() && field->IsInteractable()) return field;
  return nullptr;
}

}  // namespace

void AddTypeCommand(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handler.
  _player.RegisterCommand({"type", 2, 2, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string& name = _command.m_Arguments[0];
    const std::string line = "input script line " + std::to_string(_command.m_Line);
    UI::InputField* field = FindField(*world, name);
    if (field == nullptr) {
      Log::Error(line + ": no active, interactable input field named '" + name + "' to type into");
      return;
    }
    // The finger reaches the field first, unless something covers the whole game (a full-screen ad).
    GestureInput& input = GestureInput::Of(*world);
    glm::vec2 at = 0.5F * input.ScreenSize();
    if (const auto* rect = field->GetObject().GetComponent<UI::RectTransform>())
      at = rect->GetCanvasMatrix().Apply(rect->GetMin() + 0.5F * rect->GetSize());
    if (input.IsPressTaken(at)) {
      Log::Info(line + ": typing into '" + name + "' was taken by what covers the screen");
      return;
    }
    field->SetText(_command.m_Arguments[1]);
  });
}

}  // namespace Engine
