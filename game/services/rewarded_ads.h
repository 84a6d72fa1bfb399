#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/service.h"
#include "game/data/publisher_service.h"

namespace Engine {
class World;
}

namespace Zarvo::Managers {

// What a reward button needs of the ads manager: show a rewarded video and call exactly one of the
// three handlers with its outcome. A reward is granted only in the success handler.
class RewardedAds {
 public:
  using Params = Data::PublisherService::Params;
  using Handler = std::function<void()>;

  virtual ~RewardedAds() = default;

  // True when the video was started (or the reward granted without one); false when no video was
  // available, in which case _fail has been called.
  virtual bool ShowRewarded(const std::string& _placement, const std::optional<Params>& _parameters, Handler _success,
                            Handler _skip, Handler _fail) = 0;

  // Whether a request now would show a video (or grant the reward without one).
  virtual bool IsAvailable() const { return true; }

  // Makes _ads the world's rewarded videos (replacing any earlier one); null removes it.
  static void Install(Engine::World& _world, std::shared_ptr<RewardedAds> _ads);
  static RewardedAds* Find(Engine::World& _world);
  // Whether the world's rewarded videos can answer a request now: an offer that only a video
  // answers is not made (or is greyed) while they cannot.
  static bool CanShow(Engine::World& _world);
  // Asks the current world's rewarded videos. With none installed the request logs a warning and
  // fails: the reward is never granted without a success.
  static bool Show(const std::string& _placement, const std::optional<Params>& _parameters, Handler _success,
                   Handler _skip, Handler _fail);
};

// The slot of the world that holds the installed rewarded videos.
class RewardedAdsSlot final : public Engine::Service {
 public:
  std::shared_ptr<RewardedAds> m_Ads;
};

}  // namespace Zarvo::Managers
