#pragma once

namespace Engine {

class InputScriptPlayer;
class World;

// The input script's "key NAME" step: the key goes down, as if pressed on the keyboard, and reads
// as down in the next frame (`2.0 key A`).
void AddKeyCommand(InputScriptPlayer& _player, World& _world);

}  // namespace Engine
