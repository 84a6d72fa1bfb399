#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ads/ad_network.h"
#include "engine/ads/notification.h"
#include "game/core/singleton_component.h"
#include "game/data/publisher_service.h"

namespace Zarvo::Managers {

// Puts ads in front of the player: interstitials on a cadence of counted play time, the rewarded
// videos every reward button asks for (one fixed handler contract), the banner and the switch of
// all ads. Talks to the ad network installed in the world (Engine::AdService); with none, no ad is
// ever ready.
class AdsManager : public Core::Utilities::SingletonComponent<AdsManager> {
 public:
  using Params = Data::PublisherService::Params;
  using Handler = std::function<void()>;
  using RewardedResult = Engine::AdNetwork::RewardedResult;

  // True while a rewarded video or an interstitial is on screen; other timers pause on it.
  bool m_isAdShowing = false;
  // Seconds of real time ads have been on screen since the start: timers that stand still under an
  // ad count the real time less these, whether or not their screen was shown meanwhile.
  double m_AdSeconds = 0.0;
  // Master switch of all ads; not saved.
  bool m_IsAdsActive = true;
  float m_InterstitialTimer = 0.0F;
  float m_AdBreakTimer = 0.0F;
  float m_RateUsTimer = 0.0F;

  Engine::Notification<> onRewardedOpened;
  Engine::Notification<> onInterstitialClosed;
  Engine::Notification<> onInterstitialOpened;
  // Raised every frame while an ad break is due; listeners guard against repeats.
  Engine::Notification<> onAdBreakOpened;

  std::string m_RewardedEventType;
  std::optional<Params> m_RewardedEventParams;

  // The mediation account's app key, from the ad settings asset.
  static std::string GetAppKey();

  // Remote parameters, read and written in the remote configuration.
  float InterStartCooldown() const;
  void SetInterStartCooldown(float _seconds);
  float InterstitialCooldown() const;
  void SetInterstitialCooldown(float _seconds);
  int InterstitialStartLevel() const;
  void SetInterstitialStartLevel(int _level);
  bool InterAutoShow() const;
  void SetInterAutoShow(bool _autoShow);
  float RateUsCooldown() const;
  void SetRateUsCooldown(float _seconds);

  // The network's answers.
  bool IsInterstitialReady() const;
  bool IsRewardedReady() const;

  // True when an interstitial was started or ads are off; false when one may not or cannot show.
  // A handler given replaces every subscriber of the matching notification.
  bool ShowInterstitial(Handler _closed = {}, Handler _opened = {});
  // Shows a rewarded video for the placement _eventType. At most one handler runs: success when it
  // was watched to the end, skip when closed early, fail when it failed or none was available.
  // With ads off, success runs at once. True when the video started or the reward was granted.
  bool ShowRewarded(const std::string& _eventType, const std::optional<Params>& _parameters, Handler _success,
                    Handler _skip, Handler _fail);

  // Hooks for controls; no game code calls them.
  void EnableAds();
  void DisableAds();
  void ShowRateUs();
  void GetInters() { ShowInterstitial(); }
  void GetRewarded();

  // Ad network handlers.
  void OnPellorAdsSdkInitializedEvent();
  void OnBannerLoaded();
  void OnAdsLoaded();
  void OnInterstitialOpened();
  void OnInterstitialClosed();
  void RewardedAdResultCallback(RewardedResult _result);

 protected:
  void OnCreate() override;
  void OnDisable() override;
  // The interstitial cadence, after every per-frame update.
  void OnLateUpdate() override;

 private:
  Engine::AdNetwork* Network() const;
  // Shown by the cadence, an interstitial waits for a moment the player is not in the middle of
  // something: no gear carried, no finger down, no panel or popup (but the ad break announcing
  // it), no tutorial step.
  bool IsBreakInPlay();
  // The request's analytics event, to the publisher (with level and parameters) and the analytics
  // service (name only).
  void ReportRewarded(const std::string& _suffix) const;
  static void Run(const Handler& _handler);

  Handler onRewardedSuccess;
  Handler onRewardedSkipped;
  Handler onRewardedFailed;

  // The network the ids below belong to, compared only: a network installed later is not it.
  const Engine::AdNetwork* m_SubscribedNetwork = nullptr;
  Engine::Notification<>::Id m_InitializedId = 0;
  Engine::Notification<Engine::AdNetwork::Format>::Id m_BannerLoadedId = 0;
  Engine::Notification<Engine::AdNetwork::Format>::Id m_AdsLoadedId = 0;
  Engine::Notification<>::Id m_InterstitialOpenedId = 0;
  Engine::Notification<>::Id m_InterstitialClosedId = 0;
};

}  // namespace Zarvo::Managers
