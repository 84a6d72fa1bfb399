#pragma once

namespace Engine {

class InputScriptPlayer;
class World;

// The input script's "press NAME" step: when its time comes, the first interactable button on an
// active object of that name in the world's loaded scenes is pressed (down, up, click) as a finger
// would press it. No such button: one error naming the script line, and the script goes on.
void AddPressCommand(InputScriptPlayer& _player, World& _world);

}  // namespace Engine
