#pragma once

#include <memory>

#include "engine/ads/ad_network.h"
#include "engine/core/service.h"

namespace Engine {

class World;

// Holds the world's ad network and steps it in real time once per frame, after the updates, so
// an ad counts down at the same pace whatever the game's time scale.
class AdService final : public Service {
 public:
  // Puts _network in the world, replacing any network installed before.
  static AdNetwork& Install(World& _world, std::unique_ptr<AdNetwork> _network);
  // The installed network, or null.
  static AdNetwork* Find(const World& _world);
  // The same in the current world.
  static AdNetwork* Current();

  AdNetwork* GetNetwork() const { return m_Network.get(); }

  void OnAfterUpdate(World& _world) override;

 private:
  std::unique_ptr<AdNetwork> m_Network;
};

}  // namespace Engine
