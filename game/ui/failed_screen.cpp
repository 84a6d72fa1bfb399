/*
 * Runs the end of a lost level, from the failure event to a revive or a restart. Show hides the
 * button box, starts a timer that brings it back and, for the prototype production type, starts
 * the coin animation. Both buttons act only while the game manager is in its Failed state, and
 * that state is checked again when a video's callback arrives. Delayed work holds the screen by
 * reference and does nothing to it once it is gone.
 */
#include "game/ui/failed_screen.h"

#include "game/core/game_events.h"
#include "game/core/level_loop_state_db.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/flow/actions/action_return_duel.h"
#include "game/flow/game_manager.h"
#include "game/services/rewarded_ads.h"
#include "game/ui/base_duel_controller.h"
#include "game/ui/end_screen_reward.h"
#include "game/ui/video_offer.h"

namespace Zarvo::UI {

namespace {

constexpr float kRewardBoxDelay = 2.0F;
constexpr float kDuelReturnDelay = 0.15F;
constexpr const char* kRevivePlacement = "fail_revive";

// Gives null when the state database, the state or an action of the right type is missing; callers
// then skip the flag and carry on.
LevelLoop::ActionReturnDuel* ReturnAction() {
  const auto* states = LevelLoop::LevelLoopStateDB::Instance();
  const Core::LevelLoop::State* state =
      states != nullptr ? states->GetItem(std::string(Events::States::ReturnDuel)) : nullptr;
  return state != nullptr ? dynamic_cast<LevelLoop::ActionReturnDuel*>(state->m_Action.get()) : nullptr;
}

// The buttons act once per failure: a second press after the first has moved the game on would
// bank the level's coins twice.
bool IsFailed() {
  const Managers::GameManager* game = Managers::GameManager::Instance();
  return game != nullptr && game->m_State == Managers::GameManager::State::Failed;
}

}  // namespace

FailedScreen::FailedScreen() {
  ShowOn(Events::LevelFailStart);
  HideOn(Events::LevelFailEnd);
}

void FailedScreen::OnUpdate() {
  if (m_State == State::Shown) VideoOffer::Refresh(GetWorld(), m_BtnReturn.Get(), m_ReturnCaption.Get(), kReturnCaption);
}

void FailedScreen::Show() {
  Screen::Show();
  if (CurrencyBar* bar = m_CurrencyBar.Get()) bar->SetCurrencyText(EndScreenReward::PlayerCoins());
  // Must come before the reward starts: without an animator StartRewardAndWait shows the box at
  // once, and hiding it afterwards would undo that until the timer fires.
  if (Engine::SceneObject* box = m_RewardBox.Get()) box->SetActive(false);
  Core::Utilities::Utilities::DelayedCall(kRewardBoxDelay, [self = Engine::Ref<FailedScreen>(this)] {
    if (FailedScreen* screen = self.Get())
      if (Engine::SceneObject* box = screen->m_RewardBox.Get()) box->SetActive(true);
  });
  // The box then appears at whichever comes first, the end of the animation or the two seconds.
  if (EndScreenReward::Production() == EndScreenReward::ProductionType::Prototype) StartRewardAndWait();
}

void FailedScreen::OnClickReturnBtn() {
  // Checked before the video is asked for, so a press after the game has moved on doesn't start
  // one.
  if (!IsFailed()) return;
  const Engine::Ref<FailedScreen> self(this);
  // Serves both the skipped and the failed video. It goes through the restart button's handler, so
  // the coins are banked and the Failed check applies there too.
  auto restart = [self] {
    if (FailedScreen* screen = self.Get()) screen->OnClickRestartBtn();
  };
  Managers::RewardedAds::Show(
      kRevivePlacement, std::nullopt,
      [self] {
        if (FailedScreen* screen = self.Get()) screen->Revive();
      },
      restart, restart);
}

void FailedScreen::Revive() {
  // The state may have changed while the video played, so the check at the press is not enough.
  if (!IsFailed()) return;
  if (LevelLoop::ActionReturnDuel* action = ReturnAction()) action->m_ReturnActive = true;
  // The level is played on: the match's end pays for both its parts.
  if (Data::PlayerData* data = Data::PlayerData::Instance()) data->SetLevelResult(Data::Local::GameData::LevelResult::None);
  // Leaving Failed is what turns any further press of either button into a no-op, including during
  // the delay below.
  if (Managers::GameManager* game = Managers::GameManager::Instance())
    game->m_State = Managers::GameManager::State::Playing;
  // The duel is looked up when the delay ends, so nothing here keeps a pointer to it; without a
  // duel the call does nothing.
  Core::Utilities::Utilities::DelayedCall(kDuelReturnDelay, [] {
    if (BaseDuelController* duel = BaseDuelController::Find()) duel->DuelReturn();
  });
}

void FailedScreen::OnClickRestartBtn() {
  if (!IsFailed()) return;
  // Clears the flag an earlier revive may have set, so it always matches the player's last choice.
  if (LevelLoop::ActionReturnDuel* action = ReturnAction()) action->m_ReturnActive = false;
  if (Data::PlayerData* data = Data::PlayerData::Instance())
    data->SaveInGameCurrencies("fail_income");
  // Comes after the banking above, as this call moves the game on from the failed level.
  EndScreenReward::RestartLevel();
}

// Unlike StartRewardAndWait, this leaves for the next level once the coins have landed. That last
// step doesn't need the screen to exist.
void FailedScreen::StartReward(std::int64_t _reward) {
  const Engine::Ref<FailedScreen> self(this);
  EndScreenReward::Fly(
      m_RewardAnimator.Get(),
      [self, _reward] {
        if (FailedScreen* screen = self.Get()) EndScreenReward::CountBar(screen->m_CurrencyBar.Get(), _reward);
      },
      [] {
        EndScreenReward::NextLevel();
      });
}

void FailedScreen::StartRewardAndWait() {
  if (EndScreenReward::Production() != EndScreenReward::ProductionType::Prototype) return;
  const Engine::Ref<FailedScreen> self(this);
  EndScreenReward::Fly(
      m_RewardAnimator.Get(),
      [self] {
        // Display only: with 100 coins and 40 earned in the level the bar counts to 140, while the
        // balance changes in OnClickRestartBtn.
        if (FailedScreen* screen = self.Get())
          EndScreenReward::CountBar(screen->m_CurrencyBar.Get(), EndScreenReward::InGameCoins());
      },
      [self] {
        if (FailedScreen* screen = self.Get())
          if (Engine::SceneObject* box = screen->m_RewardBox.Get()) box->SetActive(true);
      });
}

}  // namespace Zarvo::UI
