/*
 * Imitates an ad network with timers alone. Initialize starts a countdown, and once Update has run
 * it down, each Update advances the load slots first and then the ad being shown. Load and show
 * calls only change state; events and rewarded results are raised from Update or Close. A shown ad
 * uses up its slot, and its end or failure starts the next load of that format.
 */
#include "engine/ads/simulated_ad_network.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Engine {

namespace {

// A viewer who closes early does so after a second, or halfway through a shorter ad.
constexpr float kCloseEarlySeconds = 1.0F;

const char* FormatName(AdNetwork::Format _format) {
  switch (_format) {
    case AdNetwork::Format::Banner:
      return "BANNER";
    case AdNetwork::Format::Interstitial:
      return "INTER";
    case AdNetwork::Format::Rewarded:
      return "REWARDED";
  }
  return "UNKNOWN";
}

const char* PlacementName(AdNetwork::Format _format) {
  switch (_format) {
    case AdNetwork::Format::Banner:
      return "DefaultBanner";
    case AdNetwork::Format::Interstitial:
      return "DefaultInterstitial";
    case AdNetwork::Format::Rewarded:
      return "DefaultRewardedVideo";
  }
  return "Default";
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(const SimulatedAdSettings& _settings) : m_Settings(_settings) {
  // Works on the network's own copy of the settings. A negative time becomes zero, which makes
  // that timer run out at the next update that advances it.
  for (float* seconds : {&m_Settings.m_InitializeSeconds, &m_Settings.m_LoadSeconds, &m_Settings.m_RetrySeconds,
                         &m_Settings.m_InterstitialSeconds, &m_Settings.m_RewardedSeconds})
    *seconds = std::max(*seconds, 0.0F);
  std::string error;
  if (auto availability = AdAvailability::Parse(m_Settings.m_Availability, error))
    m_Availability = *availability;
  else
    Log::Error("Ads: " + error + "; ads are always available");
}

bool SimulatedAdNetwork::IsValidAppKey(std::string_view _appKey) {
  return _appKey.size() == 9 &&
         std::all_of(_appKey.begin(), _appKey.end(), [](char _c) { return (_c >= '0' && _c <= '9') || (_c >= 'a' && _c <= 'f'); });
}

void SimulatedAdNetwork::Initialize(const std::string& _appKey) {
  // A second call is ignored even while the first is still pending. A refused key leaves the state
  // at None, so a later call with a valid key still works.
  if (m_Init != Init::None) {
    Log::Warning("Ads: the network is already initialised");
    return;
  }
  if (!IsValidAppKey(_appKey)) {
    Log::Error("Ads: the app key \"" + _appKey + "\" is not 9 lowercase hexadecimal characters; no ads will load");
    return;
  }
  m_AppKey = _appKey;
  m_Init = Init::Pending;
  m_InitTimer = m_Settings.m_InitializeSeconds;
}

void SimulatedAdNetwork::Update(float _realDelta) {
  // A negative step counts as zero, so no timer runs backwards.
  const float delta = std::max(_realDelta, 0.0F);
  for (; m_PendingFailures > 0; --m_PendingFailures) ReportRewardedResult(RewardedResult::Failed);
  if (m_Init == Init::Done) {
    AdvanceLoads(delta);
    AdvanceShow(delta);
  } else if (m_Init == Init::Pending) {
    m_InitTimer -= delta;
    if (m_InitTimer <= 0.0F) {
      m_Init = Init::Done;
      // The loads start before the event is raised, so a handler that asks for them again changes
      // nothing. They get no time in this update. The banner is left out and waits for LoadBanner.
      StartLoad(Format::Interstitial);
      StartLoad(Format::Rewarded);
      onInitialized.Raise();
    }
  }
  // One impression each time the banner comes on screen, however it got there since the last update.
  const bool bannerVisible = IsBannerVisible();
  // Compares only the states at two updates, so a banner hidden and shown again in between adds no
  // impression.
  if (bannerVisible && !m_BannerWasVisible) ReportImpressionOf(Format::Banner);
  m_BannerWasVisible = bannerVisible;
}

void SimulatedAdNetwork::StartLoad(Format _format) {
  if (!IsInitialized()) {
    Log::Warning("Ads: nothing can load before the network is initialised");
    return;
  }
  Slot& slot = m_Slots[Index(_format)];
  // Waiting is not in this test: a request made during the retry pause starts a load at once.
  if (slot.m_State == Slot::State::Loading || slot.m_State == Slot::State::Ready) return;
  slot.m_State = Slot::State::Loading;
  slot.m_Timer = m_Settings.m_LoadSeconds;
  ++slot.m_Loads;
}

bool SimulatedAdNetwork::DrawFill() {
  // Scripted answers are used up first, one for each load that finishes; after that the
  // availability setting decides.
  if (!m_ScriptedFills.empty()) {
    const bool fills = m_ScriptedFills.front();
    m_ScriptedFills.pop_front();
    return fills;
  }
  return m_Availability.DrawFill();
}

void SimulatedAdNetwork::AdvanceLoads(float _realDelta) {
  for (std::size_t i = 0; i < m_Slots.size(); ++i) {
    Slot& slot = m_Slots[i];
    if (slot.m_State != Slot::State::Loading && slot.m_State != Slot::State::Waiting) continue;
    // A slot takes one step per update and time left over is dropped. With a load time of 1 second
    // and a retry time of 2, a refused load draws again after 3 seconds at the earliest.
    slot.m_Timer -= _realDelta;
    if (slot.m_Timer > 0.0F) continue;
    if (slot.m_State == Slot::State::Waiting) {
      slot.m_State = Slot::State::Empty;
      StartLoad(static_cast<Format>(i));
    } else if (DrawFill()) {
      // Set before the event, so a handler can show the ad straight away.
      slot.m_State = Slot::State::Ready;
      onAdLoaded.Raise(static_cast<Format>(i));
    } else {
      slot.m_State = Slot::State::Waiting;
      slot.m_Timer = m_Settings.m_RetrySeconds;
    }
  }
}

void SimulatedAdNetwork::ShowInterstitial() {
  if (m_Show.m_Active || !IsInterstitialReady()) {
    Log::Warning("Ads: no interstitial to show");
    return;
  }
  Start(Format::Interstitial);
}

void SimulatedAdNetwork::ShowRewarded() {
  if (m_Show.m_Active || !IsRewardedAvailable()) {
    // Only counted here and reported by a later pass in Update, so the callback does not run
    // inside this call.
    ++m_PendingFailures;
    return;
  }
  Start(Format::Rewarded);
}

void SimulatedAdNetwork::Start(Format _format) {
  // The ad is only chosen here. Until AdvanceShow opens it, the view reports no full-screen ad and
  // Close does nothing.
  m_Slots[Index(_format)].m_State = Slot::State::Empty;
  m_Show = {};
  m_Show.m_Active = true;
  m_Show.m_Format = _format;
  m_Show.m_Duration = _format == Format::Rewarded ? m_Settings.m_RewardedSeconds : m_Settings.m_InterstitialSeconds;
  if (!m_ScriptedOutcomes.empty()) {
    m_Show.m_Outcome = m_ScriptedOutcomes.front();
    m_ScriptedOutcomes.pop_front();
  }
}

void SimulatedAdNetwork::AdvanceShow(float _realDelta) {
  if (!m_Show.m_Active) return;
  // The first step opens the ad without adding the frame's time, so the ad gets its full duration
  // on screen. One that fails to play never opens and earns no impression.
  if (!m_Show.m_Opened) {
    if (m_Show.m_Outcome == Outcome::FailToPlay) {
      m_Show.m_Active = false;
      StartLoad(m_Show.m_Format);
      if (m_Show.m_Format == Format::Rewarded) ReportRewardedResult(RewardedResult::Failed);
      return;
    }
    m_Show.m_Opened = true;
    if (m_Show.m_Format == Format::Interstitial) onInterstitialOpened.Raise();
    ReportImpressionOf(m_Show.m_Format);
    return;
  }
  m_Show.m_Elapsed += _realDelta;
  // A 30-second ad closes early after 1 second, a 1.2-second one after 0.6. StayOpen ignores the
  // duration, so only Close ends it.
  if (m_Show.m_Outcome == Outcome::CloseEarly &&
      m_Show.m_Elapsed >= std::min(kCloseEarlySeconds, m_Show.m_Duration * 0.5F))
    End(false);
  else if (m_Show.m_Outcome != Outcome::StayOpen && m_Show.m_Elapsed >= m_Show.m_Duration)
    End(true);
}

void SimulatedAdNetwork::Close() {
  if (!m_Show.m_Active || !m_Show.m_Opened) return;
  // Closing at or after the full duration counts as watched: a 15-second rewarded ad closed at
  // 14.9 is skipped, at 15 it is finished.
  End(m_Show.m_Elapsed >= m_Show.m_Duration);
}

void SimulatedAdNetwork::End(bool _watched) {
  const Format format = m_Show.m_Format;
  // The show is over and the next load is under way before the game is told, so its callback may
  // start another ad that is ready.
  m_Show.m_Active = false;
  StartLoad(format);
  if (format == Format::Rewarded)
    ReportRewardedResult(_watched ? RewardedResult::Finished : RewardedResult::Skipped);
  else
    onInterstitialClosed.Raise();
}

void SimulatedAdNetwork::LoadBanner() { StartLoad(Format::Banner); }

void SimulatedAdNetwork::ShowBanner() { m_BannerWanted = true; }

void SimulatedAdNetwork::HideBanner() { m_BannerWanted = false; }

void SimulatedAdNetwork::ReportImpressionOf(Format _format) {
  double base = m_Settings.m_InterstitialRevenue;
  if (_format == Format::Rewarded) base = m_Settings.m_RewardedRevenue;
  if (_format == Format::Banner) base = m_Settings.m_BannerRevenue;
  // Varies the revenue by half either way: a base of 0.02 gives 0.01 to 0.03. A negative base
  // counts as zero, so the lifetime total never falls.
  const double revenue = std::max(base, 0.0) * static_cast<double>(Random::Range(0.5F, 1.5F));
  m_LifetimeRevenue += revenue;
  ImpressionData impression;
  impression.m_AdNetwork = kNetworkName;
  impression.m_AdUnit = std::string("sim-") + FormatName(_format);
  impression.m_AdFormat = FormatName(_format);
  impression.m_Placement = PlacementName(_format);
  impression.m_Revenue = revenue;
  impression.m_LifetimeRevenue = m_LifetimeRevenue;
  impression.m_Precision = "estimated";
  onImpression.Raise(impression);
}

AdNetwork::View SimulatedAdNetwork::GetView() const {
  View view;
  // Check this flag before the other ad fields: after an ad ends, m_Show keeps its format and
  // times until the next one starts.
  view.m_FullScreen = m_Show.m_Active && m_Show.m_Opened;
  view.m_Format = m_Show.m_Format;
  view.m_Duration = m_Show.m_Duration;
  view.m_SecondsLeft = std::max(m_Show.m_Duration - m_Show.m_Elapsed, 0.0F);
  view.m_Banner = IsBannerVisible();
  return view;
}

}  // namespace Engine
