/*
 * Prepares the ads for the game: it registers two asset types, puts a simulated ad network into
 * the world and builds the scene objects in code under one "Ads" root. InstallAdNetwork reads the
 * settings asset, so the asset has to be available by then for its values to count. The network
 * also has to be installed before the manager's OnCreate runs, since a manager that finds none
 * subscribes to nothing. The manager, the screen and the popup are wired here through the
 * references they expose.
 */
#include "game/economy/ads_setup.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/ads/simulated_ad_network.h"
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/economy/ad_break.h"
#include "game/economy/ads_manager.h"
#include "game/economy/ads_screen.h"
#include "game/economy/ads_settings.h"
#include "game/economy/boost_settings.h"
#include "game/economy/controller_analytics.h"
#include "game/economy/rewarded_state_pop_up.h"
#include "game/kit/palette.h"
#include "game/kit/screen_layout.h"

namespace Zarvo::Economy {

void RegisterAssetTypes() {
  Engine::AssetTypes::Register<Data::AdsSettings>("AdsSettings");
  Engine::AssetTypes::Register<Data::BoostSettings>("BoostSettings");
}

bool InstallAdNetwork(Engine::World& _world, const std::string& _availability, std::string& _error) {
  Engine::SimulatedAdSettings settings;
  if (const auto* asset = Data::AdsSettings::Instance())
    settings = asset->m_SimulatedNetwork;
  else
    Engine::Log::Warning("Ads: no ad settings asset; the simulated network keeps its defaults");
  // Starts from the settings' own availability; a non-empty argument then replaces it.
  auto network = std::make_unique<Engine::SimulatedAdNetwork>(settings);
  if (!_availability.empty()) {
    const auto availability = Engine::AdAvailability::Parse(_availability, _error);
    // Leaves before Install, so an unreadable value puts no network into the world; the one just
    // built is discarded and _error goes back to the caller.
    if (!availability) return false;
    network->SetAvailability(*availability);
  }
  Engine::AdService::Install(_world, std::move(network));
  return true;
}

namespace {

using Engine::SceneObject;
using Engine::UI::RectTransform;

// Above the game's screens, below the engine's own ads.
constexpr int kAdsScreenOrder = 40;
// Higher than the ads screen's order, so the ad-break card lies over the strip and the notice.
constexpr int kAdBreakOrder = 45;


// A panel that shows but lets the finger through to the game.
SceneObject& AddPanel(SceneObject& _parent, const std::string& _name, const glm::vec2& _anchor,
                      const glm::vec2& _position, const glm::vec2& _size) {
  SceneObject& object = _parent.CreateChild(_name);
  object.AddComponent<RectTransform>().Place(_anchor, _position, _size);
  auto& image = object.AddComponent<Engine::UI::Image>();
  image.SetColor(UI::Palette::kPanel);
  image.m_CornerRadius = 40.0F;
  image.m_RaycastTarget = false;
  return object;
}

// Returns the object it was given, so that creating a child and making it a canvas fit in one
// expression.
SceneObject& AddCanvas(SceneObject& _object, int _order) {
  _object.AddComponent<Engine::UI::Canvas>().m_SortingOrder = _order;
  _object.AddComponent<Engine::UI::CanvasScaler>();
  return _object;
}

void BuildAdsScreen(SceneObject& _root) {
  SceneObject& screenObject = _root.CreateChild("AdsScreen");
  SceneObject& content = AddCanvas(screenObject.CreateChild("Content"), kAdsScreenOrder);

  // The strip under the banner, as tall as the banner the network draws.
  SceneObject& bannerLine = content.CreateChild("BannerLine");
  auto& lineRect = bannerLine.AddComponent<RectTransform>();
  // The anchors span the parent's width along its lower edge. The size delta adds nothing to that
  // width, and the pivot at 0 lets the 170 units of height grow upward from the edge.
  lineRect.Anchor({0.0F, 0.0F}, {1.0F, 0.0F});
  lineRect.m_Pivot = {0.5F, 0.0F};
  lineRect.m_SizeDelta = {0.0F, 170.0F};
  bannerLine.AddComponent<Engine::UI::Image>().SetColor(UI::Palette::kPanel);
  // Hidden until AdsScreen::OnEnable or the manager's OnAdsLoaded sets it by whether ads are
  // active.
  bannerLine.SetActive(false);

  SceneObject& noticeObject = content.CreateChild("RewardedStatePopUp");
  noticeObject.AddComponent<RectTransform>().Stretch();
  auto& notice = noticeObject.AddComponent<UI::RewardedStatePopUp>();
  SceneObject& noticeContainer = AddPanel(noticeObject, "Container", {0.5F, 0.5F}, {0.0F, -300.0F}, {920.0F, 170.0F});
  UI::ScreenLayout::Label(noticeContainer, "Text", "No video available right now", 46.0F, UI::Palette::kText);
  // Hides the container alone; the object that carries the popup component stays active.
  noticeContainer.SetActive(false);
  notice.m_Container = &noticeContainer;

  auto& screen = screenObject.AddComponent<UI::AdsScreen>();
  screen.m_BannerLine = &bannerLine;
  // AdsManager::ShowRewarded reaches the notice through this reference when it turns a request
  // away.
  screen.m_RewardStatePopup = &notice;
}

void BuildAdBreak(SceneObject& _root) {
  SceneObject& breakObject = _root.CreateChild("AdBreak");
  auto& adBreak = breakObject.AddComponent<UI::AdBreak>();
  // The canvas is a child of the object with the AdBreak component, so the card can be switched
  // off without switching off the component.
  SceneObject& container = AddCanvas(breakObject.CreateChild("Container"), kAdBreakOrder);
  SceneObject& panel = AddPanel(container, "Panel", {0.5F, 0.5F}, {0.0F, 420.0F}, {760.0F, 330.0F});
  UI::ScreenLayout::Label(panel, "Title", "AD BREAK", 64.0F, UI::Palette::kAccent).GetObject().GetTransform().SetLocalPosition({0.0F, 95.0F, 0.0F});
  UI::ScreenLayout::Label(panel, "Subtitle", "An ad is coming up. Your bonus:", 40.0F, UI::Palette::kTextDim);
  auto& income = UI::ScreenLayout::CoinMark(UI::ScreenLayout::Label(panel, "IncomeText", "+0", 76.0F, UI::Palette::kCoin));
  income.GetObject().GetTransform().SetLocalPosition({0.0F, -90.0F, 0.0F});
  adBreak.m_IncomeText = &income;
  adBreak.m_Container = &container;
}

}  // namespace

void BuildAdObjects(Engine::Scene& _scene) {
  SceneObject& root = _scene.CreateObject("Ads");
  // Added ahead of the ads screen, whose OnEnable looks for the manager and hides the strip when
  // there is none.
  root.CreateChild("AdsManager").AddComponent<Managers::AdsManager>();
  root.CreateChild("ControllerAnalytics").AddComponent<Controllers::ControllerAnalytics>();
  BuildAdsScreen(root);
  BuildAdBreak(root);
}

}  // namespace Zarvo::Economy
