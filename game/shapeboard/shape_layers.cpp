/*
 * Looks up the shape board's two slot layers by name through BoardLayers, and joins them into one
 * mask that accepts either layer.
 */
#include "game/shapeboard/shape_layers.h"

#include "game/gearboard/board_layers.h"

namespace Zarvo::Game {

int ShapeLayers::Slot(Engine::World& _world) { return BoardLayers::Named(_world, kSlot); }
int ShapeLayers::MergeSlot(Engine::World& _world) { return BoardLayers::Named(_world, kMergeSlot); }

Engine::LayerMask ShapeLayers::SlotMask(Engine::World& _world) {
  return Engine::LayerMask::Of(Slot(_world)) | Engine::LayerMask::Of(MergeSlot(_world));
}

}  // namespace Zarvo::Game
