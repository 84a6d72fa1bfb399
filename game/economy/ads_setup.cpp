#include "game/economy/ads_setup.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/text.h"
#include "game/economy/ad_break.h"
#include "game/economy/ads_manager.h"
#include "game/economy/ads_screen.h"
#include "game/economy/ads_settings.h"
#include "game/economy/controller_analytics.h"
#include "game/economy/rewarded_state_pop_up.h"

namespace Zarvo::Economy {

void RegisterAssetTypes() { Engine::AssetTypes::Register<Data::AdsSettings>("AdsSettings"); }

bool InstallAdNetwork(Engine::World& _world, const std::string& _availability, std::string& _error) {
  Engine::SimulatedAdSettings settings;
  if (const auto* asset = Data::AdsSettings::Instance())
    settings = asset->m_SimulatedNetwork;
  else
    Engine::Log::Warning("Ads: no ad settings asset; the simulated network keeps its defaults");
  auto network = std::make_unique<Engine::SimulatedAdNetwork>(settings);
  if (!_availability.empty()) {
    const auto availability = Engine::AdAvailability::Parse(_availability, _error);
    if (!availability) return false;
    network->SetAvailability(*availability);
  }
  Engine::AdService::Install(_world, std::move(network));
  return true;
}

void BuildAdObjects(Engine::Scene& _scene) {
  auto& root = _scene.CreateObject("Ads");
  root.CreateChild("AdsManager").AddComponent<Managers::AdsManager>();
  root.CreateChild("ControllerAnalytics").AddComponent<Controllers::ControllerAnalytics>();

  auto& screenObject = root.CreateChild("AdsScreen");
  auto& content = screenObject.CreateChild("Content");
  auto& bannerLine = content.CreateChild("BannerLine");
  bannerLine.SetActive(false);
  auto& noticeObject = content.CreateChild("RewardedStatePopUp");
  auto& notice = noticeObject.AddComponent<UI::RewardedStatePopUp>();
  auto& noticeContainer = noticeObject.CreateChild("Container");
  noticeContainer.CreateChild("Text").AddComponent<Engine::UI::Text>().SetText("No video available right now");
  noticeContainer.SetActive(false);
  notice.m_Container = &noticeContainer;
  auto& screen = screenObject.AddComponent<UI::AdsScreen>();
  screen.m_BannerLine = &bannerLine;
  screen.m_RewardStatePopup = &notice;

  auto& breakObject = root.CreateChild("AdBreak");
  auto& adBreak = breakObject.AddComponent<UI::AdBreak>();
  auto& breakContainer = breakObject.CreateChild("Container");
  breakContainer.CreateChild("Title").AddComponent<Engine::UI::Text>().SetText("AD BREAK");
  adBreak.m_IncomeText = &breakContainer.CreateChild("IncomeText").AddComponent<Engine::UI::Text>();
  adBreak.m_Container = &breakContainer;
}

}  // namespace Zarvo::Economy
