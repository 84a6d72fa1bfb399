#pragma once

#include "engine/physics/layer_mask.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// The physics layers of the gear board, defined by name on first use: the contact balls
// ("GearBall", also their tag), the gears' bodies and the slots (what a carried gear is dropped on).
class BoardLayers {
 public:
  static constexpr const char* kGearBall = "GearBall";
  static constexpr const char* kGearBallTag = "GearBall";
  static constexpr const char* kGear = "Gear";
  static constexpr const char* kSlot = "Slot";

  // A layer by name, defined on first use; 0 when every layer is taken.
  static int Named(Engine::World& _world, const char* _name);
  static int GearBall(Engine::World& _world);
  static int Gear(Engine::World& _world);
  static int Slot(Engine::World& _world);
  static Engine::LayerMask GearBallMask(Engine::World& _world);
  // Slots and gears: what the drop ray of a carried gear tests.
  static Engine::LayerMask InteractionMask(Engine::World& _world);
};

}  // namespace Zarvo::Game
