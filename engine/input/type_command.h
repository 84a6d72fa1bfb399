#pragma once

namespace Engine {

class InputScriptPlayer;
class World;

// The input script's "type NAME TEXT" step: the text of the interactable input field on an active
// object of that name becomes TEXT, as if the player had cleared it and typed TEXT (quote a text
// with spaces). Something covering the whole game (a full-screen ad) takes it, as it would take the
// finger. No such field: one error naming the script line, and the script goes on.
void AddTypeCommand(InputScriptPlayer& _player, World& _world);

}  // namespace Engine
