#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

#include "engine/ads/ad_availability.h"
#include "engine/ads/ad_network.h"
#include "engine/ads/simulated_ad_settings.h"

namespace Engine {

// The stand-in for the mediation service: ads that "load" after a delay with the configured fill,
// full-screen ads that count down in real time and close by themselves at the end (or earlier
// through the close button), a banner, and made-up impression revenue. Interstitials and rewarded
// videos start loading once initialised and again after each show; a load that gets no ad retries.
// Notifications come from Update (or the viewer's Close), never from inside a call of the game.
class SimulatedAdNetwork final : public AdNetwork {
 public:
  // How the next full-screen ad ends, for tests; without one queued an ad plays to its end.
  enum class Outcome { WatchToEnd, CloseEarly, FailToPlay, StayOpen };

  static constexpr const char* kPlatformName = "SimulatedMediation";
  static constexpr const char* kNetworkName = "SimulatedNetwork";

  // A bad availability text in the settings is logged and read as "always".
  explicit SimulatedAdNetwork(const SimulatedAdSettings& _settings = {});

  // 9 lowercase hexadecimal characters.
  static bool IsValidAppKey(std::string_view _appKey);

  void SetAvailability(const AdAvailability& _availability) { m_Availability = _availability; }
  const AdAvailability& GetAvailability() const { return m_Availability; }
  const SimulatedAdSettings& GetSettings() const { return m_Settings; }
  const std::string& GetAppKey() const { return m_AppKey; }

  // Tests: the next loads fill (or not) as queued, before the availability decides; the next
  // full-screen ads end as queued; an impression is reported as the network would.
  void QueueFill(bool _fills) { m_ScriptedFills.push_back(_fills); }
  void QueueOutcome(Outcome _outcome) { m_ScriptedOutcomes.push_back(_outcome); }
  void ReportImpression(const ImpressionData& _impression) { onImpression.Raise(_impression); }
  std::size_t LoadCount(Format _format) const { return m_Slots[Index(_format)].m_Loads; }

  void Initialize(const std::string& _appKey) override;
  bool IsInitialized() const override { return m_Init == Init::Done; }
  void Update(float _realDelta) override;

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;

  void LoadInterstitial() override { StartLoad(Format::Interstitial); }
  bool IsInterstitialReady() const override { return IsReady(Format::Interstitial); }
  void ShowInterstitial() override;

  void LoadRewarded() override { StartLoad(Format::Rewarded); }
  bool IsRewardedAvailable() const override { return IsReady(Format::Rewarded); }
  void ShowRewarded() override;

  void Close() override;
  View GetView() const override;
  std::string GetPlatformName() const override { return kPlatformName; }

  bool IsBannerVisible() const { return m_BannerWanted && IsReady(Format::Banner); }

 private:
  enum class Init { None, Pending, Done };
  struct Slot {
    enum class State { Empty, Loading, Waiting, Ready };
    State m_State = State::Empty;
    float m_Timer = 0.0F;
    std::size_t m_Loads = 0;
  };
  struct Show {
    bool m_Active = false;
    bool m_Opened = false;
    Format m_Format = Format::Interstitial;
    Outcome m_Outcome = Outcome::WatchToEnd;
    float m_Elapsed = 0.0F;
    float m_Duration = 0.0F;
  };

  static std::size_t Index(Format _format) { return static_cast<std::size_t>(_format); }
  bool IsReady(Format _format) const { return IsInitialized() && m_Slots[Index(_format)].m_State == Slot::State::Ready; }
  void StartLoad(Format _format);
  void AdvanceLoads(float _realDelta);
  bool DrawFill();
  void Start(Format _format);
  void AdvanceShow(float _realDelta);
  // Ends the full-screen ad; _watched: it played to its end.
  void End(bool _watched);
  void ReportImpressionOf(Format _format);

  SimulatedAdSettings m_Settings;
  AdAvailability m_Availability;
  std::string m_AppKey;
  Init m_Init = Init::None;
  float m_InitTimer = 0.0F;
  std::array<Slot, 3> m_Slots;
  Show m_Show;
  int m_PendingFailures = 0;  // rewarded requests with nothing to play, answered at the next update
  bool m_BannerWanted = false;
  bool m_BannerWasVisible = false;  // at the end of the last update
  double m_LifetimeRevenue = 0.0;
  std::deque<bool> m_ScriptedFills;
  std::deque<Outcome> m_ScriptedOutcomes;
};

}  // namespace Engine
