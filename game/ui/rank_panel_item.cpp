/*
 * Fills one row of the rank ladder and turns taps on its buttons into events. RankPanel::FillRows
 * calls Setup, which stores the rank and the coin count it shows; OnClickView later sends those
 * stored values, so the board that opens matches what the row displayed. A view tap hides the
 * panel first and raises its event after a delay, while an edit tap raises its event at once.
 */
#include "game/ui/rank_panel_item.h"

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/core/saturating.h"
#include "game/core/scene_refs.h"
#include "game/flow/level_manager.h"
#include "game/ui/end_screen_reward.h"
#include "game/ui/rank_panel.h"

namespace Zarvo::UI {

namespace {

}  // namespace

// With 100 player coins and an offset of 250.7, the offset is cut to 250: a rival above the player
// gets 350, one below gets 100 - 250 = -150, which is raised to 0.
std::int64_t RankPanelItem::RivalCoins(std::int64_t _playerCoins, float _moneyOffset, bool _lowRank) {
  const std::int64_t offset = Core::WholeCoins(static_cast<double>(_moneyOffset));
  const std::int64_t coins =
      _lowRank ? Core::SaturatingSub(_playerCoins, offset) : Core::SaturatingAdd(_playerCoins, offset);
  return coins < 0 ? 0 : coins;
}

void RankPanelItem::Setup(const RankBar::Rank* _rank, const std::string& _name, bool _isYou, bool _lowRank) {
  Engine::SceneObject* container = m_Container.Get();
  if (_rank == nullptr) {
    // An empty rank also makes OnClickView return early, so a hidden row can't open a board.
    m_Rank.reset();
    if (container != nullptr) container->SetActive(false);
    return;
  }
  if (container != nullptr) container->SetActive(true);
  // Stored as a copy because FillRows passes the address of a local rank that is gone after its
  // loop step.
  m_Rank = *_rank;
  const std::int64_t playerCoins = EndScreenReward::PlayerCoins();
  Engine::UI::Image* background = m_BG.Get();
  if (_isYou) {
    if (background != nullptr) background->SetColor(m_YouColor);
    m_CurrentMoney = playerCoins;
  } else {
    // Ranks 1 to 3 are left alone here; FillRows paints them from its own colours after this call.
    if (background != nullptr && _rank->m_Rank > 3) background->SetColor(m_AIColor);
    m_CurrentMoney = RivalCoins(playerCoins, _rank->m_MoneyOffset, _lowRank);
  }
  // A level without a rival's board to show offers no view (it would show the player's own).
  Core::SetShown(m_BtnView, !_isYou && Managers::LevelManager::HasRivalView());
  Core::SetShown(m_BtnEdit, _isYou);
  Core::SetText(m_TxtName, "@" + _name);
  Core::SetText(m_TxtRank, std::to_string(_rank->m_Rank));
  Core::SetText(m_TxtMoney, std::to_string(m_CurrentMoney));
}

void RankPanelItem::OnClickView() {
  if (!m_Rank || !Managers::LevelManager::HasRivalView()) return;
  if (RankPanel* panel = RankPanel::Instance()) panel->Hide();
  // The values are captured by copy, so refilling the row during the delay doesn't change what is
  // sent.
  Engine::TweenService::Of(GetWorld())
      .DelayedCall(
          kViewDelay,
          [rank = *m_Rank, money = m_CurrentMoney, offset = m_IncomeOffset] {
            // A duel started in the moment since the tap keeps the board.
            if (!Managers::LevelManager::IsBoardPlayed()) return;
            namespace Keys = Events::Keys;
            Managers::EventManager::TriggerEvent(
                Events::ViewModeActive, Managers::MakePayload({{std::string(Keys::Rank), Managers::BoxRecord(rank)},
                                                               {std::string(Keys::Money), money},
                                                               {std::string(Keys::IncomeOffset), offset}}));
          },
          Engine::Tween::Clock::Real)
      .SetLink(*this);
}

void RankPanelItem::OnClickEdit() { Managers::EventManager::TriggerEvent(Events::ClickEdit, nullptr); }

}  // namespace Zarvo::UI
