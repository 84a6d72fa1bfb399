#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/ads/ad_network.h"
#include "engine/core/service.h"
#include "engine/render/render_layer.h"

namespace Engine {

class World;

// Holds the world's ad network and steps it in real time once per frame, after the updates, so
// an ad counts down at the same pace whatever the game's time scale. It draws the network's ads
// over everything, and while a full-screen ad is up every press goes to the ad, not the game: one
// on the close button closes it.
class AdService final : public Service, public RenderLayer {
 public:
  // Puts _network in the world, replacing any network installed before.
  static AdNetwork& Install(World& _world, std::unique_ptr<AdNetwork> _network);
  // The installed network, or null.
  static AdNetwork* Find(const World& _world);
  // The same in the current world.
  static AdNetwork* Current();

  explicit AdService(World& _world) : m_World(&_world) {}

  AdNetwork* GetNetwork() const { return m_Network.get(); }
  // A press at a canvas pixel: true when a full-screen ad takes it.
  bool TakePress(const glm::vec2& _canvasPoint);

  void OnAfterUpdate(World& _world) override;
  void Paint(Stage _stage, Painter& _painter, const RenderView& _view) override;

 private:
  World* m_World;  // the world that owns this service
  std::unique_ptr<AdNetwork> m_Network;
};

}  // namespace Engine
