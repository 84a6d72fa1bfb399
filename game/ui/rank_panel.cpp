#include "game/ui/rank_panel.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/player_data.h"
#include "game/flow/level_manager.h"
#include "game/ui/game_screen.h"

namespace Zarvo::UI {

namespace {

constexpr std::size_t kRankPanelPlayerRow = 4;

bool ContainsName(const std::vector<std::string>& _names, const std::string& _name) {
  return std::find(_names.begin(), _names.end(), _name) != _names.end();
}

std::string RankPanelPlayerName() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  return data != nullptr ? data->m_Data.m_YouName : std::string("You");
}

}  // namespace

RankPanel::RankPanel() { m_Events.Add(Events::SaveName, this, &RankPanel::OnSaveName); }

bool RankPanel::IsBoostIndicatorLive() {
  const GameScreen* screen = GameScreen::Instance();
  const BaseBoostController* boosts = screen != nullptr ? screen->m_BoostController.Get() : nullptr;
  return boosts != nullptr && boosts->HasActiveIndicator();
}

void RankPanel::Setup() {
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
}

void RankPanel::Show() {
  // A rival's view replaces the board: opened from a duel or an end screen, it would leave them
  // with the board in the wrong state.
  if (!Managers::LevelManager::IsBoardPlayed() || IsBoostIndicatorLive()) return;
  CustomizeItems();
  m_IsShown = true;
  if (Engine::FeedbackSequence* feedback = m_ShowFeedbacks.Get()) feedback->Play();
  Managers::EventManager::TriggerEvent(Events::RankPanelShow, nullptr);
}

void RankPanel::Hide() {
  m_IsShown = false;
  if (EditNamePanel* names = m_EditNamePanel.Get()) names->Hide();
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
  Managers::EventManager::TriggerEvent(Events::RankPanelHide, nullptr);
}

std::string RankPanel::GetRandomName() {
  std::vector<const std::string*> unused;
  for (const std::string& name : m_Names)
    if (!ContainsName(m_UsedNames, name) &&
        std::none_of(unused.begin(), unused.end(), [&name](const std::string* _n) { return *_n == name; }))
      unused.push_back(&name);
  std::string name;
  if (!unused.empty()) {
    name = *unused[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(unused.size())))];
  } else {
    // The pool is used up: a numbered rival, counting on past the names already given out.
    for (std::size_t n = m_UsedNames.size() + 1; name.empty() || ContainsName(m_UsedNames, name); ++n)
      name = "Rival" + std::to_string(n);
  }
  m_UsedNames.push_back(name);
  return name;
}

RankPanelItem* RankPanel::Row(std::size_t _index) const {
  return _index < m_RankPanelItems.size() ? m_RankPanelItems[_index].Get() : nullptr;
}

void RankPanel::CustomizeItems() {
  m_UsedNames.clear();
  const RankBar* bar = RankBar::Instance();
  if (bar == nullptr) return;
  const int shown = bar->GetCurrentRank().m_Rank;
  struct Fill {
    std::size_t m_Row;
    int m_Rank;
    bool m_LowRank;
  };
  for (const Fill& fill : {Fill{0, 1, false}, Fill{1, 2, false}, Fill{2, 3, false}, Fill{3, shown - 1, false},
                           Fill{kRankPanelPlayerRow, shown, false}, Fill{5, shown + 1, true}}) {
    RankPanelItem* row = Row(fill.m_Row);
    if (fill.m_Row == kRankPanelPlayerRow) {
      SetUpPlayerRow();
      continue;
    }
    const RankBar::Rank* rank = bar->GetRank(fill.m_Rank);
    // A rival row draws its name only when there is a rival to name.
    if (row != nullptr) row->Setup(rank, rank != nullptr ? GetRandomName() : std::string(), false, fill.m_LowRank);
  }
}

void RankPanel::SetUpPlayerRow() {
  RankPanelItem* row = Row(kRankPanelPlayerRow);
  const RankBar* bar = RankBar::Instance();
  if (row != nullptr && bar != nullptr) row->Setup(&bar->GetCurrentRank(), RankPanelPlayerName(), true, false);
}

void RankPanel::OnSaveName(const Managers::EventPayload& /*_payload*/) { SetUpPlayerRow(); }

}  // namespace Zarvo::UI
