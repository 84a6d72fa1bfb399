#include "engine/ads/ad_service.h"

#include "engine/core/world.h"

namespace Engine {

AdNetwork& AdService::Install(World& _world, std::unique_ptr<AdNetwork> _network) {
  AdService* service = _world.GetService<AdService>();
  if (service == nullptr) service = &_world.AddService<AdService>();
  service->m_Network = std::move(_network);
  return *service->m_Network;
}

AdNetwork* AdService::Find(const World& _world) {
  const AdService* service = _world.GetService<AdService>();
  return service ? service->GetNetwork() : nullptr;
}

AdNetwork* AdService::Current() {
  const World* world = World::Current();
  return world ? Find(*world) : nullptr;
}

void AdService::OnAfterUpdate(World& _world) {
  if (m_Network) m_Network->Update(_world.GetTime().UnscaledDeltaTime());
}

}  // namespace Engine
