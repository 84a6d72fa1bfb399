/*
 * Reads the player's coins at a level's end, drives the coin bar and the flying coins, and leaves
 * the level. It keeps no state: singletons are looked up on each call, and a missing one gives a
 * default or skips the step. CountBar changes only what the bar shows, not a balance.
 */
#include "game/ui/end_screen_reward.h"

#include "game/core/saturating.h"
#include "game/data/player_data.h"
#include "game/economy/ads_manager.h"
#include "game/flow/game_manager.h"

namespace Zarvo::UI {

EndScreenReward::ProductionType EndScreenReward::Production() {
  const auto* variables = Data::LocalVariables::Instance();
  return variables != nullptr ? variables->m_ProductionType : ProductionType::Prototype;
}

std::int64_t EndScreenReward::PlayerCoins() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  return data != nullptr ? data->m_Data.m_Currencies.m_Coin.m_Value : 0;
}

std::int64_t EndScreenReward::InGameCoins() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  return data != nullptr ? data->m_Data.m_InGameCurrencies.m_Coin.m_Value : 0;
}

void EndScreenReward::CountBar(CurrencyBar* _bar, std::int64_t _amount) {
  if (_bar == nullptr) return;
  const std::int64_t coins = PlayerCoins();
  // With 100 coins and an amount of 40 the bar counts from 100 to 140; a sum past the 64-bit range
  // stops at its limit.
  _bar->UpdateCurrency(coins, Core::SaturatingAdd(coins, _amount));
}

void EndScreenReward::Fly(Game::RewardAnimator* _animator, Action _onStart, Action _onComplete) {
  if (_animator != nullptr) {
    _animator->StartAnim(std::move(_onStart), std::move(_onComplete));
    return;
  }
  // Callers put their next step into _onComplete, so it has to run even when there is nothing to
  // animate.
  if (_onStart) _onStart();
  if (_onComplete) _onComplete();
}

namespace {
void AskForInterstitial() {
  if (Managers::AdsManager* ads = Managers::AdsManager::Instance()) ads->GetInters();
}
}  // namespace

void EndScreenReward::NextLevel() {
  AskForInterstitial();
  if (Managers::GameManager* game = Managers::GameManager::Instance()) game->NextLevel();
}

void EndScreenReward::RestartLevel() {
  AskForInterstitial();
  if (Managers::GameManager* game = Managers::GameManager::Instance()) game->RestartLevel();
}

}  // namespace Zarvo::UI
