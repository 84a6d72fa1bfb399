#include "game/economy/offline_earning_controller.h"
#include "game/core/number_text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_object.h"
#include "engine/core/wall_clock.h"
#include "engine/core/world.h"
#include "game/core/logger.h"
#include "game/core/saturating.h"
#include "game/core/scene_refs.h"
#include "game/core/utilities.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/economy/ads_manager.h"
#include "game/economy/pop_up_queue.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/grid.h"
#include "game/gearboard/map.h"
#include "game/gearboard/map_controller.h"
#include "game/services/rewarded_ads.h"

namespace Zarvo::Controllers {

namespace {

constexpr const char* kTag = "OfflineEarning";

const Data::Remote::Parameters& Parameters() { return Data::RemoteVariables::ParametersOrDefaults(); }

float TimeEarnings(double _minutes, float _income) {
  const double limit = std::max(0, Parameters().m_OfflineEarningLimit);
  return static_cast<float>(std::clamp(_minutes, 0.0, limit)) * _income / Parameters().m_OfflineMoneyDivisive;
}

float UpgradeEarnings(float _income, float _upgradeValue) { return _upgradeValue * (_income / 100.0F); }

}  // namespace

std::string OfflineEarningController::AmountText(const std::string& _prefix, double _coins) {
  return _prefix + Core::Utilities::Utilities::GetPrettyValue(Core::PaidCoins(_coins));
}

std::string OfflineEarningController::ContentText(float _multiplier) {
  return "Earned while you were away!\nWant to multiply it by " + Core::DefaultNumber(_multiplier) + "?";
}

std::string OfflineEarningController::MultiplierText(float _multiplier) {
  return Core::WholeNumber(_multiplier) + "X";
}

void OfflineEarningController::Setup() {
  Hide();
  // Counting starts from now, so the first periodic save is not due at once.
  m_LastSaveTime = GetWorld().GetTime().GameTime();
  StartRoutine(ComputeWhenBoardIsLive());
}

bool OfflineEarningController::IsBoardLive() {
  const Game::Map* map = Game::MapController::FindActiveMap();
  const Game::Grid* grid = map != nullptr ? map->m_Grid.Get() : nullptr;
  return map != nullptr && map->m_isActive && grid != nullptr && grid->IsPowerSynced();
}

Engine::Routine OfflineEarningController::ComputeWhenBoardIsLive() {
  // The board's income is known only once its map is active and powered: the map comes to life at
  // the player's first tap, which may be long after the start.
  while (!IsBoardLive()) co_await Engine::NextFrame{};
  // The gears take the power passes' result into their income in their next update.
  co_await Engine::NextFrame{};
  const Game::Map* map = Game::MapController::FindActiveMap();
  const float g = map != nullptr ? map->GetTotalGearIncomes() : 0.0F;
  float v = 0.0F;
  if (auto* manager = IncrementalIdle::IncrementalManager::Instance())
    if (const auto* property = manager->GetProperty("OfflineEarning"))
      if (const auto* value = property->GetCurrentValue()) v = value->m_Value;
  m_Income = CompareWithLastLogin(g) + UpgradeEarnings(g, v);
  m_Multiplier = Parameters().m_OfflineMoneyRewardedMultiplier;
  if (m_Income > 1.0F) {
    AskForPopUp();
  } else {
    m_isShowed = true;
    m_isClaimed = true;
  }
}

float OfflineEarningController::CompareWithLastLogin(float _income) const {
  const auto* data = Data::PlayerData::Instance();
  if (data == nullptr || data->m_Data.m_LastLoginTime.empty()) return 0.0F;
  std::string error;
  const auto then = Engine::WallTime::Parse(data->m_Data.m_LastLoginTime, error);
  if (!then) {
    Core::Logger::LogWarning(kTag, "The stored time of the last run: " + error + "; the time away counts as 0 minutes");
    return 0.0F;
  }
  return TimeEarnings(Engine::MinutesBetween(*then, Engine::WallClock::Of(GetWorld()).Now()), _income);
}

float OfflineEarningController::AwayEarnings(double _minutes, float _income, float _upgradeValue) {
  return TimeEarnings(_minutes, _income) + UpgradeEarnings(_income, _upgradeValue);
}

bool OfflineEarningController::IsVideoOffered() const { return Managers::RewardedAds::CanShow(GetWorld()); }

void OfflineEarningController::AskForPopUp() {
  // The absence is the player's whether or not a video can be had (the video only multiplies it):
  // the popup opens through the popup queue, on the board and never over a duel or another popup.
  UI::PopUpQueue::Request request = UI::PopUpQueue::For<OfflineEarningController>(
      *this,
      [](OfflineEarningController& _controller) {
        if (!_controller.m_isShowed) _controller.Show();
      },
      [](const OfflineEarningController& _controller) { return _controller.m_isActive; });
  request.m_WaitForVideoUntil = GetWorld().GetTime().RealTime() + kVideoWaitSeconds;
  UI::PopUpQueue::Of(GetWorld()).Ask(std::move(request));
}

void OfflineEarningController::Show() {
  m_isActive = true;
  m_isShowed = true;
  Core::SetText(m_EarnedText, AmountText(m_TextPrefix, m_Income));
  Core::SetText(m_ContentText, ContentText(m_Multiplier));
  Core::SetText(m_RwIncomeText, AmountText(m_TextPrefix, static_cast<double>(m_Income) * m_Multiplier));
  Core::SetText(m_IncomeText, AmountText(m_TextPrefix, m_Income));
  Core::SetText(m_MultiplierText, MultiplierText(m_Multiplier));
  // Without a video the multiply button is greyed and the plain amount is there at once.
  const bool video = IsVideoOffered();
  if (auto* multiply = m_RewardedButton.Get()) multiply->SetInteractable(video);
  if (video)
    StartRoutine(ShowNoThanksLater());
  else
    Core::SetShown(m_NoThanksButton, true);
  Core::Play(m_ShowFeedbacks);
}

Engine::Routine OfflineEarningController::ShowNoThanksLater() {
  co_await Engine::WaitSeconds{kNoThanksDelay};
  if (m_isActive) Core::SetShown(m_NoThanksButton, true);
}

void OfflineEarningController::Hide() {
  m_isActive = false;
  Core::SetShown(m_NoThanksButton, false);
  Core::Play(m_HideFeedbacks);
}

void OfflineEarningController::OnClickButtonYes() {
  if (!m_isActive || m_isClaimed || m_isWaitingVideo || !IsVideoOffered()) return;
  m_isWaitingVideo = true;
  const Engine::Ref<OfflineEarningController> self(this);
  // A skipped or failed video keeps the popup open: the player may try again or take the plain
  // amount. Only the success pays, and only when nothing has been paid yet.
  const auto notPaid = [self] {
    if (auto* controller = self.Get()) controller->m_isWaitingVideo = false;
  };
  Managers::RewardedAds::Show(
      kPlacement, std::nullopt,
      [self] {
        if (auto* controller = self.Get())
          controller->Claim(static_cast<double>(controller->m_Income) * controller->m_Multiplier, kSourceYes);
      },
      notPaid, notPaid);
}

void OfflineEarningController::OnClickButtonNo() {
  // A pending video does not block this button. If the plain amount is taken first, a success that
  // arrives later finds m_isClaimed set and pays nothing.
  if (!m_isActive || m_isClaimed) return;
  Claim(m_Income, kSourceNo);
}

void OfflineEarningController::Claim(double _amount, const char* _source) {
  m_isWaitingVideo = false;
  if (m_isClaimed) return;
  m_isClaimed = true;
  if (auto* data = Data::PlayerData::Instance()) data->IncreaseCoin(Core::PaidCoins(_amount), _source);
  Hide();
  // Paid and stored together, so that a run cut short now cannot offer the same absence again.
  SaveData();
}

void OfflineEarningController::OnUpdate() {
  // A video may come (or go) while the popup is open.
  if (auto* multiply = m_RewardedButton.Get(); multiply != nullptr && m_isActive && !m_isWaitingVideo)
    multiply->SetInteractable(IsVideoOffered());
  const double now = GetWorld().GetTime().GameTime();
  if (now - m_LastSaveTime > kSavePeriod) {
    m_LastSaveTime = now;
    SaveData();
  }
}

void OfflineEarningController::SaveData() {
  if (!m_isClaimed) return;
  auto* data = Data::PlayerData::Instance();
  if (data == nullptr) return;
  // A clock set back keeps the later stored time: writing the earlier one would pay the time
  // between the two again once the clock is put right.
  const Engine::WallTime now = Engine::WallClock::Of(GetWorld()).Now();
  std::string error;
  const auto stored = data->m_Data.m_LastLoginTime.empty()
                          ? std::nullopt
                          : Engine::WallTime::Parse(data->m_Data.m_LastLoginTime, error);
  if (!stored || stored->m_Utc <= now.m_Utc) data->m_Data.m_LastLoginTime = now.ToIso8601();
  data->SaveData();
}

}  // namespace Zarvo::Controllers
