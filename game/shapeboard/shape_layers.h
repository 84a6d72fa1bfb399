#pragma once

#include "engine/physics/layer_mask.h"

namespace Engine {
class World;
}

namespace Zarvo::Game {

// The physics layers of the shape board's slots: what a carried shape's ray looks for.
class ShapeLayers {
 public:
  static constexpr const char* kSlot = "Slot";
  static constexpr const char* kMergeSlot = "MergeSlot";

  static int Slot(Engine::World& _world);
  static int MergeSlot(Engine::World& _world);
  static Engine::LayerMask SlotMask(Engine::World& _world);
};

}  // namespace Zarvo::Game
