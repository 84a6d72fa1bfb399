#include "engine/ads/ad_service.h"

#include "engine/ads/ad_overlay.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "engine/render/renderer.h"

namespace Engine {

AdNetwork& AdService::Install(World& _world, std::unique_ptr<AdNetwork> _network) {
  AdService* service = _world.GetService<AdService>();
  if (service == nullptr) {
    Renderer& renderer = Renderer::Of(_world);
    service = &_world.AddService<AdService>(_world);
    renderer.AddLayer(*service);
    World* world = &_world;  // owns both services, so it outlives the filter
    GestureInput::Of(_world).SetPressFilter([world](const glm::vec2& _point) {
      AdService* ads = world->GetService<AdService>();
      return ads != nullptr && ads->TakePress(_point);
    });
  }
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

bool AdService::TakePress(const glm::vec2& _canvasPoint) {
  if (!m_Network || !m_Network->GetView().m_FullScreen) return false;
  // The view as of now: a run that draws nothing never refreshes it, and its canvas must still be
  // the one the press was made on.
  const glm::vec2 canvas(Renderer::Of(*m_World).RefreshView().m_CanvasSize);
  if (AdOverlay::HitsClose(_canvasPoint, canvas)) m_Network->Close();
  return true;
}

void AdService::OnAfterUpdate(World& _world) {
  if (m_Network) m_Network->Update(_world.GetTime().UnscaledDeltaTime());
}

void AdService::Paint(Stage _stage, Painter& _painter, const RenderView& _view) {
  if (_stage == Stage::Overlay && m_Network) AdOverlay::Paint(m_Network->GetView(), _painter, glm::vec2(_view.m_CanvasSize));
}

}  // namespace Engine
