#include "game/economy/ad_break.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/tween/tween_service.h"
#include "game/core/next_index.h"
#include "game/core/saturating.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/economy/ads_manager.h"
#include "game/economy/pop_up_queue.h"
#include "game/flow/game_manager.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"

namespace Zarvo::UI {

namespace {

// May be null, and the setters then change nothing, while the getters still answer from the
// defaults.
Data::Remote::Parameters* Parameters() { return Data::RemoteVariables::FindParameters(); }
const Data::Remote::Parameters& ParametersOrDefaults() { return Data::RemoteVariables::ParametersOrDefaults(); }

// Coins per second of the active map's board; 0 with no board.
float ActiveMapIncomePerSecond() {
  const Game::Map* map = Game::MapController::FindActiveMap();
  return map ? map->GetTotalIncomePerSecond() : 0.0F;
}

}  // namespace

float AdBreak::AdBreakOpenDelay() const { return ParametersOrDefaults().m_AdBreakOpenDelay; }
void AdBreak::SetAdBreakOpenDelay(float _seconds) {
  if (auto* p = Parameters()) p->m_AdBreakOpenDelay = _seconds;
}
float AdBreak::AdBreakCloseDelay() const { return ParametersOrDefaults().m_AdBreakCloseDelay; }
void AdBreak::SetAdBreakCloseDelay(float _seconds) {
  if (auto* p = Parameters()) p->m_AdBreakCloseDelay = _seconds;
}
float AdBreak::AdBreakIncomeMultiplier() const { return ParametersOrDefaults().m_AdBreakIncomeMultiplier; }
void AdBreak::SetAdBreakIncomeMultiplier(float _multiplier) {
  if (auto* p = Parameters()) p->m_AdBreakIncomeMultiplier = _multiplier;
}

std::string AdBreak::IncomeText(float _income) {
  // What the break pays: the whole coins it credits, not the rate they come from.
  return "+" + Core::Utilities::Utilities::GetPrettyValue(Core::PaidCoins(_income));
}

void AdBreak::OnEnable() {
  // Resets through SetClosed and not Close, so enabling the component never pays a bonus.
  SetClosed();
  if (auto* manager = Managers::AdsManager::Instance()) {
    m_AdBreakOpenedId = manager->onAdBreakOpened.Add([this] { OnAdBreakOpened(); }, this);
    m_InterstitialClosedId = manager->onInterstitialClosed.Add([this] { OnInterstitialClosed(); }, this);
  }
}

void AdBreak::OnDisable() {
  if (auto* manager = Managers::AdsManager::Instance()) {
    manager->onAdBreakOpened.Remove(m_AdBreakOpenedId);
    manager->onInterstitialClosed.Remove(m_InterstitialClosedId);
  }
}

void AdBreak::OnAdBreakOpened() {
  if (!ParametersOrDefaults().m_AdBreakActiveAndroid) return;
  // Only a break an interstitial will follow opens: with ads off, below the interstitials' first
  // level or with no interstitial shown by itself, it would stay on screen until some later
  // interstitial closed.
  const auto* manager = Managers::AdsManager::Instance();
  if (manager != nullptr &&
      (!manager->m_IsAdsActive || !manager->InterAutoShow() ||
       Core::NextIndex(Managers::GameManager::SavedLevelIndex()) < manager->InterstitialStartLevel()))
    return;
  // The card waits for the board, like every popup (asked again each frame while due: once is kept).
  if (m_isShowing) return;
  PopUpQueue& queue = PopUpQueue::Of(GetWorld());
  if (queue.IsWaiting(this)) return;
  m_AskedAt = GetWorld().GetTime().RealTime();
  PopUpQueue::Request request = PopUpQueue::For<AdBreak>(
      *this, [](AdBreak& _break) { _break.Open(); }, [](const AdBreak& _break) { return _break.m_isShowing; });
  queue.Ask(std::move(request));
}

bool AdBreak::HasAnnounced(double _realTime) const {
  // Opened when it fell due, it is the cadence's own delay ahead of its interstitial; opened late
  // (the board was busy), it is given that delay on screen.
  const bool late = m_OpenedAt > m_AskedAt;
  return m_isShowing && (!late || _realTime - m_OpenedAt >= static_cast<double>(AdBreakOpenDelay()));
}

void AdBreak::OnInterstitialClosed() {
  // A break still waiting to open announces nothing any more.
  PopUpQueue::Of(GetWorld()).Withdraw(this);
  if (!ParametersOrDefaults().m_AdBreakActiveAndroid) return;
  Engine::TweenService::Of(GetWorld())
      .DelayedCall(
          AdBreakCloseDelay(), [this] { Close(); }, Engine::Tween::Clock::Real)
      .SetLink(*this);
}

void AdBreak::Open() {
  if (m_isShowing) return;
  m_isShowing = true;
  m_OpenedAt = GetWorld().GetTime().RealTime();
  if (auto* container = m_Container.Get()) container->SetActive(true);
  m_LastIncome = ActiveMapIncomePerSecond() * AdBreakIncomeMultiplier();
  if (auto* text = m_IncomeText.Get()) text->SetText(IncomeText(m_LastIncome));
  Core::Play(m_ShowFeedbacks);
}

void AdBreak::Close() {
  // Only a popup on screen has promised anything: a second interstitial closing within the delay,
  // or one closing while no break was open, pays nothing more.
  if (m_isShowing)
    if (auto* data = Data::PlayerData::Instance()) data->IncreaseCoin(Core::PaidCoins(m_LastIncome), "ad_break");
  SetClosed();
}

void AdBreak::SetClosed() {
  m_isShowing = false;
  if (auto* container = m_Container.Get()) container->SetActive(false);
  Core::Play(m_HideFeedbacks);
}

}  // namespace Zarvo::UI
