/*
 * Looks the effects up in the world and adds them, with neutral factors of 1, when absent.
 */
#include "game/services/boost_effects.h"

#include "engine/core/world.h"

namespace Zarvo::Managers {

BoostEffects& BoostEffects::Of(Engine::World& _world) {
  if (auto* effects = _world.GetService<BoostEffects>()) return *effects;
  return _world.AddService<BoostEffects>();
}

}  // namespace Zarvo::Managers
