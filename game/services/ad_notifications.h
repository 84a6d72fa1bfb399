#pragma once

#include "engine/core/service.h"
#include "game/data/callback_list.h"

namespace Engine {
class World;
}

namespace Zarvo::Managers {

// The moments the ads manager announces to the board: an interstitial or a rewarded video has
// opened (a gear being carried then goes back to its slot). Subscribe with an owner object so that a
// destroyed subscriber is never called.
class AdNotifications final : public Engine::Service {
 public:
  Data::CallbackList<> onInterstitialOpened;
  Data::CallbackList<> onRewardedOpened;

  // The world's notifications, made on first use.
  static AdNotifications& Of(Engine::World& _world);
  // Raised on the current world's notifications; nothing without a world.
  static void RaiseInterstitialOpened();
  static void RaiseRewardedOpened();
};

}  // namespace Zarvo::Managers
