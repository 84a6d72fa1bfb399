/*
 * Turns an object at a steady rate by scaling each frame's step with the frame time.
 */
#include "game/effects/rotate.h"

#include "engine/core/world.h"

namespace Zarvo::Game {

void Rotate::OnUpdate() { GetTransform().RotateLocal(eulerAngles * speed * GetWorld().GetTime().DeltaTime()); }

}  // namespace Zarvo::Game
