/*
 * Runs the end of a won level once the level-complete event shows the screen. Show picks the flow
 * by production type: in a soft launch the meter is filled, set up shortly after, and its
 * callbacks lead to StartReward; a prototype goes straight to StartRewardAndWait. Coins fly in
 * both, but the first then moves on to the next level by itself, while the second waits for the
 * next button.
 */
#include "game/ui/completed_screen.h"

#include "engine/core/log.h"
#include "game/core/game_events.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/flow/game_manager.h"
#include "game/ui/end_screen_reward.h"
#include "game/ui/settings_bar.h"

namespace Zarvo::UI {

namespace {
constexpr float kChanceMeterDelay = 0.2F;
using Production = EndScreenReward::ProductionType;
}  // namespace

CompletedScreen::CompletedScreen() {
  ShowOn(Events::LevelCompleteStart);
  HideOn(Events::LevelCompleteEnd);
}

void CompletedScreen::OnEnable() {
  EventScreen::OnEnable();
  if (BaseChanceMeter* meter = m_ChanceMeter.Get()) {
    // Remembered so that OnDisable unsubscribes from this same meter even if m_ChanceMeter has
    // been pointed elsewhere since.
    m_SubscribedMeter = meter;
    if (EndScreenReward::Production() != Production::Prototype)
      m_ClaimedId =
          meter->onRewardClaimed.Add([this](std::int64_t _reward) { OnChanceMeterRewardClaimed(_reward); }, this);
    m_CollectedId =
        meter->onRewardCollected.Add([this](std::int64_t _reward) { OnChanceMeterRewardCollected(_reward); }, this);
  }
}

void CompletedScreen::OnDisable() {
  EventScreen::OnDisable();
  if (BaseChanceMeter* meter = m_SubscribedMeter.Get()) {
    meter->onRewardClaimed.Remove(m_ClaimedId);
    meter->onRewardCollected.Remove(m_CollectedId);
  }
  m_SubscribedMeter.Reset();
  m_ClaimedId = m_CollectedId = 0;
}

void CompletedScreen::Show() {
  Screen::Show();
  if (CurrencyBar* bar = m_CurrencyBar.Get()) bar->SetCurrencyText(EndScreenReward::PlayerCoins());
  // Hides the next button left over from an earlier level; SetUpChanceMeter or StartRewardAndWait
  // brings it back.
  if (Engine::SceneObject* box = m_RewardBox.Get()) box->SetActive(false);
  switch (EndScreenReward::Production()) {
    case Production::SoftLaunch:
      // Drawn with this level's reward from the first frame; the needle starts swinging a moment later.
      if (BaseChanceMeter* meter = m_ChanceMeter.Get()) meter->Fill(EndScreenReward::InGameCoins());
      Core::Utilities::Utilities::DelayedCall(kChanceMeterDelay, [self = Engine::Ref<CompletedScreen>(this)] {
        if (CompletedScreen* screen = self.Get()) screen->SetUpChanceMeter();
      });
      break;
    case Production::Prototype:
      // Nothing else hands the level's coins out in a prototype: the coins fly as the screen opens.
      StartRewardAndWait();
      break;
    case Production::Launch:
      break;
  }
}

void CompletedScreen::SetUpChanceMeter() {
  if (BaseChanceMeter* meter = m_ChanceMeter.Get()) {
    meter->Setup(EndScreenReward::InGameCoins());
    return;
  }
  // No meter in this build: the next button banks the level's coins as they are.
  if (Engine::SceneObject* box = m_RewardBox.Get()) box->SetActive(true);
}

void CompletedScreen::OnClickNextBtn() {
  SettingsBar::Report("btn_nextlevel_tapped");
  EndScreenReward::NextLevel();
}

void CompletedScreen::StartReward(std::int64_t _reward) {
  const Engine::Ref<CompletedScreen> self(this);
  // The data is written even if the screen is gone by then; only the count on the bar needs it.
  // The last callback captures nothing, so moving on does not depend on the screen either.
  EndScreenReward::Fly(
      m_RewardAnimator.Get(),
      [self, _reward] {
        const std::int64_t coins = EndScreenReward::PlayerCoins();
        // The reward already includes the level's coins, so it is assigned, not added: 50 coins
        // claimed at 3 store 150, not 200.
        if (Data::PlayerData* data = Data::PlayerData::Instance())
          data->m_Data.m_InGameCurrencies.m_Coin.m_Value = _reward;
        Engine::Log::Info("reward: " + std::to_string(_reward) + " current Coin: " + std::to_string(coins));
        if (CompletedScreen* screen = self.Get()) EndScreenReward::CountBar(screen->m_CurrencyBar.Get(), _reward);
      },
      [] {
        EndScreenReward::NextLevel();
      });
}

void CompletedScreen::StartRewardAndWait() {
  // The method is public, so this test covers calls that do not come through Show.
  if (EndScreenReward::Production() != Production::Prototype) return;
  const Engine::Ref<CompletedScreen> self(this);
  EndScreenReward::Fly(
      m_RewardAnimator.Get(),
      [self] {
        if (CompletedScreen* screen = self.Get())
          EndScreenReward::CountBar(screen->m_CurrencyBar.Get(), EndScreenReward::InGameCoins());
      },
      [self] {
        // The box comes last, so its next button is not offered while the coins still fly.
        if (CompletedScreen* screen = self.Get())
          if (Engine::SceneObject* box = screen->m_RewardBox.Get()) box->SetActive(true);
      });
}

}  // namespace Zarvo::UI
