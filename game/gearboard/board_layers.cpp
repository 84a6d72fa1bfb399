/*
 * Turns the board's layer names into layer numbers and masks by asking the world's physics layers
 * on each call, so no number is kept here between worlds.
 */
#include "game/gearboard/board_layers.h"

#include "engine/physics/physics_world.h"

namespace Zarvo::Game {

int BoardLayers::Named(Engine::World& _world, const char* _name) {
  const int layer = Engine::PhysicsWorld::Of(_world).GetLayers().Define(_name);
  // Callers get a usable number even on failure; such layers then share layer 0.
  return layer < 0 ? 0 : layer;
}

int BoardLayers::GearBall(Engine::World& _world) { return Named(_world, kGearBall); }
int BoardLayers::Gear(Engine::World& _world) { return Named(_world, kGear); }
int BoardLayers::Slot(Engine::World& _world) { return Named(_world, kSlot); }

Engine::LayerMask BoardLayers::GearBallMask(Engine::World& _world) { return Engine::LayerMask::Of(GearBall(_world)); }

Engine::LayerMask BoardLayers::InteractionMask(Engine::World& _world) {
  return Engine::LayerMask::Of(Gear(_world)) | Engine::LayerMask::Of(Slot(_world));
}

}  // namespace Zarvo::Game
