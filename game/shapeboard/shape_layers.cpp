#include "game/shapeboard/shape_layers.h"

#include "engine/physics/physics_world.h"

namespace Zarvo::Game {

namespace {
int Layer(Engine::World& _world, const char* _name) {
  const int layer = Engine::PhysicsWorld::Of(_world).GetLayers().Define(_name);
  return layer < 0 ? 0 : layer;
}
}  // namespace

int ShapeLayers::Slot(Engine::World& _world) { return Layer(_world, kSlot); }
int ShapeLayers::MergeSlot(Engine::World& _world) { return Layer(_world, kMergeSlot); }

Engine::LayerMask ShapeLayers::SlotMask(Engine::World& _world) {
  return Engine::LayerMask::Of(Slot(_world)) | Engine::LayerMask::Of(MergeSlot(_world));
}

}  // namespace Zarvo::Game
