/*
 * Adds two script words that reach the world's option registry when their time comes. For "option"
 * the handler finds the option, reads the script's word by the option's type and passes the value
 * to the registry, whose own error text is logged if it refuses. For "action" the registry runs
 * the named button. A failure at any step logs one error with the script line and changes nothing
 * else here.
 */
#include "engine/input/option_command.h"

#include <charconv>
#include <string>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/debug/option_registry.h"
#include "engine/input/input_script_player.h"

namespace Engine {

namespace {

// The script's word read as the option's type; false when it cannot be one.
bool ReadValue(const Option& _option, const std::string& _text, Option::Value& _value) {
  // The option's type decides how a word is read: "1" is true for a Bool, the text "1" for a Text
  // and the number 1 for the rest.
  switch (_option.m_Type) {
    case Option::Type::Bool:
      if (_text == "on" || _text == "true" || _text == "1") {
        _value = true;
        return true;
      }
      if (_text == "off" || _text == "false" || _text == "0") {
        _value = false;
        return true;
      }
      return false;
    case Option::Type::Text:
      _value = _text;
      return true;
    default:
      break;
  }
  double number = 0.0;
  const char* end = _text.data() + _text.size();
  const auto [at, error] = std::from_chars(_text.data(), end, number);
  // The number must fill the whole word, so "1.5x" and an empty word are refused.
  if (error != std::errc() || at != end) return false;
  _value = number;
  return true;
}

}  // namespace

void AddOptionCommands(InputScriptPlayer& _player, World& _world) {
  // The player belongs to the world's gesture input, so the world outlives the handlers.
  _player.RegisterCommand({"option", 2, 2, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string line = "input script line " + std::to_string(_command.m_Line) + ": ";
    const std::string& name = _command.m_Arguments[0];
    const OptionRegistry& registry = OptionRegistry::Of(*world);
    const Option* option = registry.Find(name);
    if (option == nullptr) {
      Log::Error(line + "no option named '" + name + "' to set (the options exist in debug mode)");
      return;
    }
    Option::Value value;
    // Only the form of the word is judged here; Set below can still refuse a value that reads
    // well.
    if (!ReadValue(*option, _command.m_Arguments[1], value)) {
      Log::Error(line + name + ": '" + _command.m_Arguments[1] + "' is not a value of this option");
      return;
    }
    std::string error;
    if (!registry.Set(name, value, error)) Log::Error(line + error);
  });
  _player.RegisterCommand({"action", 1, 1, false, {}}, [world = &_world](const InputScript::Command& _command) {
    const std::string& name = _command.m_Arguments[0];
    if (!OptionRegistry::Of(*world).Run(name))
      Log::Error("input script line " + std::to_string(_command.m_Line) + ": no option button named '" + name +
                 "' to run (the options exist in debug mode)");
  });
}

}  // namespace Engine
