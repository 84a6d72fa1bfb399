#pragma once

#include "engine/physics/layer_mask.h"

namespace Engine {
class SceneObject;
}

namespace Zarvo::Game {

class Gear;

// The contact test of a spinning ball (a gear's or the starter's): three short rays from the ball
// along its own up-right, up and up-left axes, against the "GearBall" layer only, the next one cast
// only when the one before hit nothing. The first hit counts when its object carries the
// "GearBall" tag and has a gear on it or above it.
class ContactRay {
 public:
  // The gear touched, or null (nothing hit, an untagged ball, no gear above it, or _self).
  // _ballLayers is the "GearBall" layer of the ball's world (BoardLayers::GearBallMask).
  static Gear* Cast(const Engine::SceneObject& _ball, float _distance, Engine::LayerMask _ballLayers,
                    const Gear* _self);
};

}  // namespace Zarvo::Game
