#pragma once

namespace Engine {

class InputScriptPlayer;
class World;

// The input script's testers' steps, so that what a tester does on the options panel can be
// scripted: "option NAME VALUE" sets an option of the panel's registry as the panel would (VALUE
// read for the option's type: on/off, a number, a text; the same type and range checks), and
// "action NAME" runs one of its buttons. Only what is registered can be reached (the panel's
// options exist in debug mode alone); an unknown name or a refused value is one error naming the
// script line, and the script goes on.
void AddOptionCommands(InputScriptPlayer& _player, World& _world);

}  // namespace Engine
