/*
 * Finds the world's ad callbacks, or adds them on first use, and fires them on whichever world is
 * current, so the code that raises them needs no world at hand.
 */
#include "game/services/ad_notifications.h"

#include "engine/core/world.h"

namespace Zarvo::Managers {

AdNotifications& AdNotifications::Of(Engine::World& _world) {
  if (auto* found = _world.GetService<AdNotifications>()) return *found;
  return _world.AddService<AdNotifications>();
}

void AdNotifications::RaiseInterstitialOpened() {
  if (Engine::World* world = Engine::World::Current()) Of(*world).onInterstitialOpened.Invoke();
}

void AdNotifications::RaiseRewardedOpened() {
  if (Engine::World* world = Engine::World::Current()) Of(*world).onRewardedOpened.Invoke();
}

}  // namespace Zarvo::Managers
