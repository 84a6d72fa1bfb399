#include "game/ui/rank_panel_item.h"

#include <cmath>
#include <limits>

#include "engine/core/world.h"
#include "engine/tween/tween_service.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/flow/level_manager.h"
#include "game/ui/end_screen_reward.h"
#include "game/ui/rank_panel.h"

namespace Zarvo::UI {

namespace {

void SetRowText(const Engine::Ref<Engine::UI::Text>& _text, const std::string& _value) {
  if (Engine::UI::Text* text = _text.Get()) text->SetText(_value);
}

void SetRowButtonShown(const Engine::Ref<CoreButton>& _button, bool _shown) {
  if (CoreButton* button = _button.Get()) button->GetObject().SetActive(_shown);
}

}  // namespace

std::int64_t RankPanelItem::RivalCoins(std::int64_t _playerCoins, float _moneyOffset, bool _lowRank) {
  constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
  const double offset = std::isfinite(_moneyOffset) ? std::trunc(static_cast<double>(_moneyOffset)) : 0.0;
  // Beyond the range of coins the sum saturates either way.
  const double limit = static_cast<double>(kMax);
  const std::int64_t whole = offset >= limit ? kMax : offset <= -limit ? -kMax : static_cast<std::int64_t>(offset);
  std::int64_t coins = 0;
  if (_lowRank ? __builtin_sub_overflow(_playerCoins, whole, &coins)
               : __builtin_add_overflow(_playerCoins, whole, &coins))
    coins = (_lowRank ? whole < 0 : whole > 0) ? kMax : 0;
  return coins < 0 ? 0 : coins;
}

void RankPanelItem::Setup(const RankBar::Rank* _rank, const std::string& _name, bool _isYou, bool _lowRank) {
  Engine::SceneObject* container = m_Container.Get();
  if (_rank == nullptr) {
    m_Rank.reset();
    if (container != nullptr) container->SetActive(false);
    return;
  }
  if (container != nullptr) container->SetActive(true);
  m_Rank = *_rank;
  const std::int64_t playerCoins = EndScreenReward::PlayerCoins();
  Engine::UI::Image* background = m_BG.Get();
  if (_isYou) {
    if (background != nullptr) background->SetColor(m_YouColor);
    m_CurrentMoney = playerCoins;
  } else {
    if (background != nullptr && _rank->m_Rank > 3) background->SetColor(m_AIColor);
    m_CurrentMoney = RivalCoins(playerCoins, _rank->m_MoneyOffset, _lowRank);
  }
  // A level without a rival's board to show offers no view (it would show the player's own).
  SetRowButtonShown(m_BtnView, !_isYou && Managers::LevelManager::HasRivalView());
  SetRowButtonShown(m_BtnEdit, _isYou);
  SetRowText(m_TxtName, "@" + _name);
  SetRowText(m_TxtRank, std::to_string(_rank->m_Rank));
  SetRowText(m_TxtMoney, std::to_string(m_CurrentMoney));
}

void RankPanelItem::OnClickView() {
  if (!m_Rank || !Managers::LevelManager::HasRivalView()) return;
  if (RankPanel* panel = RankPanel::Instance()) panel->Hide();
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
