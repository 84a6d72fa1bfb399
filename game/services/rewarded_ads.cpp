/*
 * Keeps one rewarded-video implementation per world in a slot service and routes requests to it.
 * Install fills or replaces the slot, Find and CanShow read it without creating it, and Show goes
 * through the current world and passes the three handlers on.
 */
#include "game/services/rewarded_ads.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Zarvo::Managers {

void RewardedAds::Install(Engine::World& _world, std::shared_ptr<RewardedAds> _ads) {
  auto* slot = _world.GetService<RewardedAdsSlot>();
  if (slot == nullptr) slot = &_world.AddService<RewardedAdsSlot>();
  slot->m_Ads = std::move(_ads);
}

RewardedAds* RewardedAds::Find(Engine::World& _world) {
  auto* slot = _world.GetService<RewardedAdsSlot>();
  return slot != nullptr ? slot->m_Ads.get() : nullptr;
}

bool RewardedAds::CanShow(Engine::World& _world) {
  const RewardedAds* ads = Find(_world);
  return ads != nullptr && ads->IsAvailable();
}

bool RewardedAds::Show(const std::string& _placement, const std::optional<Params>& _parameters, Handler _success,
                       Handler _skip, Handler _fail) {
  Engine::World* world = Engine::World::Current();
  // Held by a shared pointer for the call: an implementation may replace itself from a handler.
  std::shared_ptr<RewardedAds> ads;
  if (world != nullptr)
    if (auto* slot = world->GetService<RewardedAdsSlot>()) ads = slot->m_Ads;
  // No world, no slot and an emptied slot all end here; of the three handlers only the fail one
  // runs, and it may be left empty.
  if (!ads) {
    Engine::Log::Warning("Rewarded video \"" + _placement + "\" requested, but no ads are installed");
    if (_fail) _fail();
    return false;
  }
  return ads->ShowRewarded(_placement, _parameters, std::move(_success), std::move(_skip), std::move(_fail));
}

}  // namespace Zarvo::Managers
