#pragma once

#include <cstdint>

#include "engine/core/scene_object.h"
#include "game/effects/reward_animator.h"
#include "game/ui/base_chance_meter.h"
#include "game/ui/currency_bar.h"
#include "game/ui/event_screen.h"

namespace Zarvo::UI {

// The end of a won level: the coin count, the reward multiplier (soft launch) and the flying coins
// that hand the reward out before the next level. The production type picks the flow.
class CompletedScreen : public EventScreen<CompletedScreen> {
 public:
  using EventScreen::Hide;
  using EventScreen::Show;

  Engine::Ref<BaseChanceMeter> m_ChanceMeter;
  Engine::Ref<Game::RewardAnimator> m_RewardAnimator;
  Engine::Ref<CurrencyBar> m_CurrencyBar;
  // Holds the next button.
  Engine::Ref<Engine::SceneObject> m_RewardBox;

  CompletedScreen();

  void Show() override;

  // Reports "btn_nextlevel_tapped" and moves on to the next level.
  void OnClickNextBtn();
  // The reward replaces the coins earned in the level; the coins fly, then the next level.
  void StartReward(std::int64_t _reward);
  // Prototype only: the coins fly, the bar counts in the level's coins, then the reward box shows.
  void StartRewardAndWait();
  void OnChanceMeterRewardClaimed(std::int64_t _reward) { StartReward(_reward); }
  void OnChanceMeterRewardCollected(std::int64_t _reward) { StartReward(_reward); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetUpChanceMeter();

  Engine::Ref<BaseChanceMeter> m_SubscribedMeter;
  Data::CallbackList<std::int64_t>::Id m_ClaimedId = 0;
  Data::CallbackList<std::int64_t>::Id m_CollectedId = 0;
};

}  // namespace Zarvo::UI
