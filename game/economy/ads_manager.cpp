/*
 * Decides when an ad may appear and answers whoever asked for one. OnCreate subscribes to the
 * world's ad network and starts it; once that is initialized, the remaining subscriptions are made
 * and the banner is loaded. OnLateUpdate then counts play time, raises the ad-break notice ahead
 * of the cooldown's end and tries an interstitial, while rewarded videos start on request and end
 * in RewardedAdResultCallback. m_isAdShowing ties both kinds together: it stops the cadence timers
 * and turns away a second video, and it comes down again on the network's closing report.
 */
#include "game/economy/ads_manager.h"

#include <memory>

#include "engine/ads/ad_service.h"
#include "engine/core/world.h"
#include "game/core/logger.h"
#include "game/core/next_index.h"
#include "game/data/analytics_service.h"
#include "game/data/remote_variables.h"
#include "game/economy/ad_break.h"
#include "game/economy/ads_screen.h"
#include "game/economy/ads_settings.h"
#include "game/economy/pop_up_queue.h"
#include "game/economy/rewarded_state_pop_up.h"
#include "game/flow/game_manager.h"
#include "game/flow/level_manager.h"
#include "game/services/ad_notifications.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::Managers {

namespace {

constexpr const char* kTag = "AdsManager";

// May be null, and then the setters below drop their value; the getters read through
// ParametersOrDefaults and so have an answer either way.
Data::Remote::Parameters* Parameters() { return Data::RemoteVariables::FindParameters(); }
const Data::Remote::Parameters& ParametersOrDefaults() { return Data::RemoteVariables::ParametersOrDefaults(); }

int LevelNumber() { return Core::NextIndex(GameManager::SavedLevelIndex()); }

// Hands the reward buttons' requests to the ads manager of the moment.
class AdsManagerRewardedAds final : public RewardedAds {
 public:
  bool ShowRewarded(const std::string& _placement, const std::optional<Params>& _parameters, Handler _success,
                    Handler _skip, Handler _fail) override {
    // The manager is looked up per call. Without one the request is still answered, through _fail
    // and false, so a button waiting for its outcome is not left hanging.
    if (AdsManager* manager = AdsManager::Instance())
      return manager->ShowRewarded(_placement, _parameters, std::move(_success), std::move(_skip), std::move(_fail));
    Core::Logger::LogWarning(kTag, "Rewarded video \"" + _placement + "\" requested with no ads manager");
    if (_fail) _fail();
    return false;
  }
  bool IsAvailable() const override {
    const AdsManager* manager = AdsManager::Instance();
    // With ads off the answer is yes, because ShowRewarded then grants the reward at once.
    // Otherwise this mirrors the two conditions on which ShowRewarded turns a request away.
    return manager != nullptr && (!manager->m_IsAdsActive || (manager->IsRewardedReady() && !manager->m_isAdShowing));
  }
};

}  // namespace

std::string AdsManager::GetAppKey() {
  // Without a settings asset the key is empty, and the network is initialized with that.
  const auto* settings = Data::AdsSettings::Instance();
  return settings ? settings->m_AppKey : std::string();
}

float AdsManager::InterStartCooldown() const { return ParametersOrDefaults().m_InterStartCooldown; }
void AdsManager::SetInterStartCooldown(float _seconds) {
  if (auto* p = Parameters()) p->m_InterStartCooldown = _seconds;
}
float AdsManager::InterstitialCooldown() const { return ParametersOrDefaults().m_InterstitialCooldown; }
void AdsManager::SetInterstitialCooldown(float _seconds) {
  if (auto* p = Parameters()) p->m_InterstitialCooldown = _seconds;
}
int AdsManager::InterstitialStartLevel() const { return ParametersOrDefaults().m_InterstitialStartLevel; }
void AdsManager::SetInterstitialStartLevel(int _level) {
  if (auto* p = Parameters()) p->m_InterstitialStartLevel = _level;
}
bool AdsManager::InterAutoShow() const { return ParametersOrDefaults().m_InterAutoShow; }
void AdsManager::SetInterAutoShow(bool _autoShow) {
  if (auto* p = Parameters()) p->m_InterAutoShow = _autoShow;
}
float AdsManager::RateUsCooldown() const { return ParametersOrDefaults().m_RateUsCooldown; }
void AdsManager::SetRateUsCooldown(float _seconds) {
  if (auto* p = Parameters()) p->m_RateUsCooldown = _seconds;
}

bool AdsManager::IsInterstitialReady() const {
  const Engine::AdNetwork* network = Network();
  return network && network->IsInterstitialReady();
}

bool AdsManager::IsRewardedReady() const {
  const Engine::AdNetwork* network = Network();
  return network && network->IsRewardedAvailable();
}

Engine::AdNetwork* AdsManager::Network() const { return Engine::AdService::Find(GetWorld()); }

// An empty handler is passed over, so a caller may give {} for an outcome it does not need.
void AdsManager::Run(const Handler& _handler) {
  // A copy: the handler may make a new request, which replaces the stored ones.
  if (Handler handler = _handler) handler();
}

void AdsManager::OnCreate() {
  SetInstance();
  // The adapter holds no manager of its own, so the one installed first also serves managers built
  // later.
  if (!RewardedAds::Find(GetWorld())) RewardedAds::Install(GetWorld(), std::make_shared<AdsManagerRewardedAds>());
  Engine::AdNetwork* network = Network();
  if (network == nullptr) {
    Core::Logger::LogWarning(kTag, "No ad network is installed: no ad will be ready");
    return;
  }
  m_SubscribedNetwork = network;
  // Subscribed before Initialize is called below, so that an announcement made during that call is
  // not missed.
  m_InitializedId = network->onInitialized.Add([this] { OnPellorAdsSdkInitializedEvent(); }, this);
  m_BannerLoadedId = network->onAdLoaded.Add([this](Engine::AdNetwork::Format) { OnBannerLoaded(); }, this);
  // A restart from the loader builds a new manager over the network already up, which announces
  // nothing again: the manager takes it up as it is.
  if (network->IsInitialized()) OnPellorAdsSdkInitializedEvent();
  else network->Initialize(GetAppKey());
}

void AdsManager::OnPellorAdsSdkInitializedEvent() {
  Engine::AdNetwork* network = Network();
  if (network == nullptr) return;
  // The callback holds a Ref and not a bare pointer: a result that arrives after the manager is
  // gone is dropped.
  network->SetRewardedResultCallback([ref = Engine::Ref<AdsManager>(this)](RewardedResult _result) {
    if (AdsManager* self = ref.Get()) self->RewardedAdResultCallback(_result);
  });
  m_InterstitialClosedId = network->onInterstitialClosed.Add([this] { OnInterstitialClosed(); }, this);
  m_InterstitialOpenedId = network->onInterstitialOpened.Add([this] { OnInterstitialOpened(); }, this);
  m_AdsLoadedId = network->onAdLoaded.Add([this](Engine::AdNetwork::Format) { OnAdsLoaded(); }, this);
  // Comes after the load subscriptions, so that the banner's arrival reaches OnBannerLoaded and
  // OnAdsLoaded.
  network->LoadBanner();
}

void AdsManager::OnDisable() {
  Engine::AdNetwork* network = Network();
  if (network == nullptr || network != m_SubscribedNetwork) return;
  network->onInitialized.Remove(m_InitializedId);
  network->onAdLoaded.Remove(m_AdsLoadedId);
  network->onInterstitialClosed.Remove(m_InterstitialClosedId);
  network->onInterstitialOpened.Remove(m_InterstitialOpenedId);
  // The empty callback takes the place of the one that leads to this manager.
  network->SetRewardedResultCallback({});
}

void AdsManager::OnBannerLoaded() {
  if (!m_IsAdsActive) return;
  if (Engine::AdNetwork* network = Network()) network->ShowBanner();
}

// The subscription drops the format, so a load of whatever kind restarts the interstitial count.
void AdsManager::OnAdsLoaded() {
  m_InterstitialTimer = 0.0F;
  if (auto* screen = UI::AdsScreen::Instance()) screen->SetBannerLine(m_IsAdsActive);
}

void AdsManager::OnLateUpdate() {
  // Counted ahead of the state checks below, so ad time adds up even when the game is not in
  // clicker play.
  if (m_isAdShowing) m_AdSeconds += GetWorld().GetTime().UnscaledDeltaTime();
  const GameManager* game = GameManager::Instance();
  const LevelManager* level = LevelManager::Instance();
  // Outside clicker play the cadence timers keep their values; they pause and do not restart.
  if (game == nullptr || game->m_State != GameManager::State::Playing || level == nullptr ||
      level->m_CurrentState != LevelManager::State::Clicker)
    return;
  const Engine::Time& time = GetWorld().GetTime();
  if (time.RealTime() >= static_cast<double>(InterStartCooldown()) && !m_isAdShowing) {
    m_InterstitialTimer += time.UnscaledDeltaTime();
    // Runs ahead of the interstitial timer by the open delay, so it crosses the same cooldown
    // sooner. With a cooldown of 60 and a delay of 3, the break falls due once the interstitial
    // timer passes 57, and the interstitial itself once it passes 60.
    m_AdBreakTimer = m_InterstitialTimer + ParametersOrDefaults().m_AdBreakOpenDelay;
    m_RateUsTimer += time.UnscaledDeltaTime();
  }
  if (m_AdBreakTimer > InterstitialCooldown() && IsInterstitialReady()) onAdBreakOpened.Raise();
  if (InterAutoShow() && IsBreakInPlay()) ShowInterstitial();
}

bool AdsManager::IsBreakInPlay() {
  Engine::World& world = GetWorld();
  const UI::PopUpQueue& queue = UI::PopUpQueue::Of(world);
  if (!queue.IsBoardFree()) return false;
  // Where the ad break announces interstitials, its card is the one popup on screen, and has been
  // for its delay.
  const UI::AdBreak* adBreak = world.FindFirstOfType<UI::AdBreak>();
  if (adBreak != nullptr && ParametersOrDefaults().m_AdBreakActiveAndroid)
    return adBreak->HasAnnounced(world.GetTime().RealTime());
  // With no card to announce it, the interstitial waits until no popup is open.
  return !queue.IsAnyOpen();
}

// With ads off this returns true but runs neither handler, so true does not promise that _closed
// will follow. The refusals come before the handlers are stored, so a refused call leaves the
// current subscribers as they were.
bool AdsManager::ShowInterstitial(Handler _closed, Handler _opened) {
  if (!m_IsAdsActive) return true;
  if (LevelNumber() < InterstitialStartLevel()) return false;
  if (!IsInterstitialReady()) return false;
  // The cooldown binds direct callers as well as the cadence, and must be exceeded: at exactly 60
  // of 60 seconds the answer is still no.
  if (!(m_InterstitialTimer > InterstitialCooldown())) return false;
  Core::Logger::Log(kTag, "interstatial");
  if (_closed) {
    onInterstitialClosed.Clear();
    onInterstitialClosed.Add(std::move(_closed));
  }
  if (_opened) {
    onInterstitialOpened.Clear();
    onInterstitialOpened.Add(std::move(_opened));
  }
  // Reset before the network reports the ad open, so that the next frame does not ask for it
  // again.
  m_InterstitialTimer = 0.0F;
  Network()->ShowInterstitial();
  return true;
}

void AdsManager::OnInterstitialOpened() {
  // Raised on the network's report and not on the request, so an interstitial that never opens
  // does not leave the flag up.
  m_isAdShowing = true;
  m_InterstitialTimer = 0.0F;
  Core::Logger::Log(kTag, "Interstitial Opened");
  onInterstitialOpened.Raise();
  AdNotifications::RaiseInterstitialOpened();
}

void AdsManager::OnInterstitialClosed() {
  // Lowered before the subscribers run, so that one of them may ask for a rewarded video without
  // being refused for an ad on screen. The next interval counts from this close.
  m_isAdShowing = false;
  m_InterstitialTimer = 0.0F;
  Core::Logger::Log(kTag, "Interstitial Closed");
  onInterstitialClosed.Raise();
}

bool AdsManager::ShowRewarded(const std::string& _eventType, const std::optional<Params>& _parameters,
                              Handler _success, Handler _skip, Handler _fail) {
  m_RewardedEventType = _eventType;
  m_RewardedEventParams = _parameters;
  if (!m_IsAdsActive) {
    // The handler runs straight from the argument; nothing is stored, reported or shown.
    Run(_success);
    return true;
  }
  // With this parameter on, the request alone restarts the interstitial count, even if no video is
  // ready; a video watched to the end restarts it again.
  if (ParametersOrDefaults().m_IsRewardResetInter) m_InterstitialTimer = 0.0F;
  ReportRewarded("_tap");
  // While an ad is on screen a second request could only take over the first one's handlers, so
  // it is answered as if no video were available.
  if (!IsRewardedReady() || m_isAdShowing) {
    Core::Logger::Log(kTag, "Rewarded Is Not Ready");
    if (auto* screen = UI::AdsScreen::Instance())
      if (auto* popup = screen->m_RewardStatePopup.Get()) popup->Show();
    Run(_fail);
    return false;
  }
  // An accepted request replaces the three handlers together, empty ones included, so none is left
  // over from an earlier request.
  onRewardedSuccess = std::move(_success);
  onRewardedSkipped = std::move(_skip);
  onRewardedFailed = std::move(_fail);
  Network()->ShowRewarded();
  m_isAdShowing = true;
  onRewardedOpened.Raise();
  AdNotifications::RaiseRewardedOpened();
  return true;
}

void AdsManager::RewardedAdResultCallback(RewardedResult _result) {
  // Lowered first, so that the handler run below can start another video.
  m_isAdShowing = false;
  switch (_result) {
    case RewardedResult::Failed:
      Core::Logger::Log(kTag, "Rewarded Failed");
      ReportRewarded("_fail");
      Run(onRewardedFailed);
      break;
    case RewardedResult::Skipped:
      ReportRewarded("_skip");
      Core::Logger::Log(kTag, "Rewarded Skipped");
      Run(onRewardedSkipped);
      break;
    case RewardedResult::Finished:
      Core::Logger::Log(kTag, "Rewarded Finished");
      ReportRewarded("_success");
      if (ParametersOrDefaults().m_IsRewardResetInter) m_InterstitialTimer = 0.0F;
      Run(onRewardedSuccess);
      break;
  }
}

void AdsManager::ReportRewarded(const std::string& _suffix) const {
  // A placement "boost" watched to the end is reported as "rw_boost_success".
  const std::string name = "rw_" + m_RewardedEventType + _suffix;
  Data::PublisherService::Event(name, LevelNumber(), m_RewardedEventParams.value_or(Params{}));
  Data::AnalyticsService::LogEvent(name);
}

void AdsManager::EnableAds() {
  m_IsAdsActive = true;
  if (Engine::AdNetwork* network = Network()) network->ShowBanner();
}

void AdsManager::DisableAds() {
  // From here on rewarded requests are granted without a video, and ShowInterstitial returns true
  // without showing one.
  m_IsAdsActive = false;
  if (Engine::AdNetwork* network = Network()) network->HideBanner();
}

void AdsManager::ShowRateUs() {
  if (!(m_RateUsTimer > RateUsCooldown())) return;
  m_RateUsTimer = 0.0F;
  Core::Logger::Log(kTag, "Rate Us Show");
}

void AdsManager::GetRewarded() { ShowRewarded("testEvent", Params::New().Set("test", "test"), {}, {}, {}); }

}  // namespace Zarvo::Managers
