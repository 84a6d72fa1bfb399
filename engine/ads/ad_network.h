#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/ads/impression_data.h"
#include "engine/ads/notification.h"

namespace Engine {

// An ad mediation service as the game sees it: one initialisation with the app key, then banner,
// interstitials and rewarded videos, with notifications on the main thread. The world owns the
// installed network (AdService) and steps it in real time.
class AdNetwork {
 public:
  enum class Format : std::uint8_t { Banner = 0, Interstitial = 1, Rewarded = 2 };
  enum class RewardedResult : std::int32_t { Failed = 0, Skipped = 1, Finished = 2 };
  using RewardedCallback = std::function<void(RewardedResult)>;

  // What a full-screen ad and the banner show now, for drawing and for tests.
  struct View {
    bool m_FullScreen = false;
    Format m_Format = Format::Interstitial;
    float m_SecondsLeft = 0.0F;
    float m_Duration = 0.0F;
    bool m_Banner = false;
  };

  virtual ~AdNetwork() = default;

  // Starts the service with the account's app key; onInitialized follows when it is ready.
  virtual void Initialize(const std::string& _appKey) = 0;
  virtual bool IsInitialized() const = 0;
  // Real seconds since the last call (the world's unscaled frame time).
  virtual void Update(float _realDelta) = 0;

  virtual void LoadBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  virtual void LoadRewarded() = 0;
  virtual bool IsRewardedAvailable() const = 0;
  // The result comes later through the rewarded callback, failed when no video could play.
  virtual void ShowRewarded() = 0;

  // The viewer's close button on the full-screen ad; a rewarded video closed before its end is
  // skipped.
  virtual void Close() = 0;
  virtual View GetView() const = 0;
  // The mediation platform's name, as analytics report it.
  virtual std::string GetPlatformName() const = 0;

  // A single slot: setting it replaces the previous callback; an empty one clears it.
  void SetRewardedResultCallback(RewardedCallback _callback) { m_RewardedCallback = std::move(_callback); }
  bool HasRewardedResultCallback() const { return static_cast<bool>(m_RewardedCallback); }

  Notification<> onInitialized;
  Notification<Format> onAdLoaded;
  Notification<> onInterstitialOpened;
  Notification<> onInterstitialClosed;
  Notification<const ImpressionData&> onImpression;

 protected:
  void ReportRewardedResult(RewardedResult _result) {
    // A copy: the callback may replace itself.
    if (RewardedCallback callback = m_RewardedCallback) callback(_result);
  }

 private:
  RewardedCallback m_RewardedCallback;
};

}  // namespace Engine
