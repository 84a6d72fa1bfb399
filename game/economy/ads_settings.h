#pragma once

#include <string>

#include "engine/ads/simulated_ad_settings.h"
#include "engine/core/asset.h"
#include "game/core/singleton_asset.h"

namespace Zarvo::Data {

// The build's ad settings: the mediation account's app key handed to the ad network at start-up,
// and how the local stand-in of the network behaves.
class AdsSettings : public Core::Utilities::SingletonAsset<AdsSettings> {
 public:
  std::string m_AppKey;
  Engine::SimulatedAdSettings m_SimulatedNetwork;

  void Read(const Engine::Json& _json, Engine::AssetReader& _reader) override;
};

}  // namespace Zarvo::Data
