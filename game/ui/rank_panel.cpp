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

// Starts the panel closed without going through Hide, so no hide event is sent for a panel that
// was not open.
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
  // The name editor closes along with the panel, so it is not left open for the next Show.
  if (EditNamePanel* names = m_EditNamePanel.Get()) names->Hide();
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
  Managers::EventManager::TriggerEvent(Events::RankPanelHide, nullptr);
}

// Collects the unused names once each, so a name listed twice in the pool is not likelier to be
// drawn. With a pool of two names, the third rival becomes "Rival3", because two names are already
// in use.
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

void RankPanel::CustomizeItems() { FillRows(true); }

void RankPanel::FillRows(bool _newNames) {
  if (_newNames) {
    m_UsedNames.clear();
    m_RivalNames.clear();
  }
  const RankBar* bar = RankBar::Instance();
  if (bar == nullptr) return;
  const int shown = bar->GetCurrentRank().m_Rank;
  // The top three and the player's neighbours, each rank once, in rank order; ranks missing from
  // the table are left out.
  std::vector<int> ranks;
  for (int rank : {1, 2, 3, shown - 1, shown, shown + 1})
    if ((rank == shown || bar->GetRank(rank) != nullptr) && std::find(ranks.begin(), ranks.end(), rank) == ranks.end())
      ranks.push_back(rank);
  std::sort(ranks.begin(), ranks.end());
  bool skipped = false;
  for (std::size_t i = 0; i < m_RankPanelItems.size(); ++i) {
    RankPanelItem* row = Row(i);
    if (row == nullptr) continue;
    if (i >= ranks.size()) {
      row->Setup(nullptr, std::string(), false, false);
      continue;
    }
    const int rank = ranks[i];
    if (i > 0 && rank > ranks[i - 1] + 1) skipped = true;
    if (rank == shown) {
      row->Setup(&bar->GetCurrentRank(), RankPanelPlayerName(), true, false);
      continue;
    }
    auto named = std::find_if(m_RivalNames.begin(), m_RivalNames.end(),
                              [rank](const RivalName& _n) { return _n.m_Rank == rank; });
    if (named == m_RivalNames.end()) named = m_RivalNames.insert(m_RivalNames.end(), {rank, GetRandomName()});
    RankBar::Rank rival = *bar->GetRank(rank);
    // Below the player the table's offsets shrink with the rank; further rows down (the player near
    // the top) keep falling by the gaps between them.
    if (rank > shown + 1)
      if (const RankBar::Rank* next = bar->GetRank(shown + 1))
        rival.m_MoneyOffset = 2.0F * next->m_MoneyOffset - rival.m_MoneyOffset;
    row->Setup(&rival, named->m_Name, false, rank > shown);
    if (rank <= static_cast<int>(m_TopColors.size()) && rank <= 3)
      if (Engine::UI::Image* background = row->m_BG.Get()) background->SetColor(m_TopColors[rank - 1]);
  }
  if (Engine::SceneObject* gap = m_Gap.Get()) gap->SetActive(skipped);
}

void RankPanel::OnSaveName(const Managers::EventPayload& /*_payload*/) { FillRows(false); }

}  // namespace Zarvo::UI
