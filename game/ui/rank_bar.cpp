/*
 * Turns touches into a rank. A touch refills m_TapTimer; OnUpdate drains it, moves the score up or
 * down, and asks CandidateFor for the matching row. Only a change of row reaches UpdateRank, which
 * plays the feedback, rewrites the text and stores the score.
 */
#include "game/ui/rank_bar.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/input/gesture_input.h"
#include "game/data/player_data.h"
#include "game/data/remote_parameters.h"
#include "game/flow/level_manager.h"
#include "game/gearboard/board_context.h"
#include "game/ui/rank_panel.h"

namespace Zarvo::UI {

void RankBar::Setup() {
  // Only the score is restored: m_ShownIndex stays -1, so the first played frame that finds a
  // candidate goes through UpdateRank.
  if (const Data::PlayerData* data = Data::PlayerData::Instance()) m_CurrentTime = data->m_Data.m_CurrentRankTime;
  ShowRank();
}

const RankBar::Rank* RankBar::GetRank(int _rank) const {
  const auto found =
      std::find_if(m_Ranks.begin(), m_Ranks.end(), [_rank](const Rank& _r) { return _r.m_Rank == _rank; });
  return found != m_Ranks.end() ? &*found : nullptr;
}

const RankBar::Rank* RankBar::CandidateFor(float _score) const {
  const Rank* candidate = nullptr;
  // No early exit, as the last match counts: with trigger times 30, 20, 10 a score of 15 gives the
  // row with 20, and 30 gives null.
  for (const Rank& rank : m_Ranks)
    if (rank.m_TriggerTime > _score) candidate = &rank;
  return candidate;
}

void RankBar::UpdateRank(const Rank& _newRank) {
  // Compared before m_CurrentRank is overwritten; the smaller number is the better rank.
  if (_newRank.m_Rank < m_CurrentRank.m_Rank)
    RankUp();
  else
    RankDown();
  m_CurrentRank = _newRank;
  m_ShownIndex = IndexOf(_newRank);
  ShowRank();
  if (Data::PlayerData* data = Data::PlayerData::Instance()) data->m_Data.m_CurrentRankTime = m_CurrentTime;
}

std::ptrdiff_t RankBar::IndexOf(const Rank& _rank) const {
  // Matches by address, so UpdateRank needs a reference into m_Ranks: a copy yields -1 and
  // OnUpdate would switch again next frame.
  for (std::size_t i = 0; i < m_Ranks.size(); ++i)
    if (&m_Ranks[i] == &_rank) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

void RankBar::ShowRank() {
  if (Engine::UI::Text* text = m_RankText.Get()) text->SetText(m_TextPrefix + std::to_string(m_CurrentRank.m_Rank));
}

void RankBar::OnEnable() {
  m_TouchId = Engine::GestureInput::Of(GetWorld()).FingerDown().Connect(this, [this](const Engine::Finger& _finger) {
    OnTouchStart(_finger);
  });
}

void RankBar::OnDisable() { Engine::GestureInput::Of(GetWorld()).FingerDown().Disconnect(m_TouchId); }

void RankBar::OnTouchStart(const Engine::Finger& /*_finger*/) {
  if (!Managers::LevelManager::IsBoardPlayed() || !Game::BoardContext::IsTutorialCompleted()) return;
  // Refilled, not added to: quick taps never stack beyond one burst.
  m_TapTimer = kTapBurstSeconds;
}

void RankBar::OnUpdate() {
  if (!Game::BoardContext::IsPlaying()) return;
  // While the ladder is open the player reads it: the rank holds, so the list and the bar agree.
  if (const RankPanel* panel = RankPanel::Instance(); panel != nullptr && panel->IsShown()) return;
  const float delta = GetWorld().GetTime().UnscaledDeltaTime();
  const auto& parameters = Game::BoardContext::Parameters();
  m_TapTimer = std::clamp(m_TapTimer - delta, 0.0F, 1.0F);
  if (m_TapTimer > 0.0F) {
    const float speed = parameters.m_RankIncreaseSpeed;
    m_CurrentTime += delta * Engine::Random::Range(0.5F * speed, speed);
  } else if (m_CurrentTime > 0.0F) {
    const float speed = parameters.m_RankDecreaseSpeed;
    // The last step may end just below zero; the branch below then puts the score back to 0.
    m_CurrentTime -= delta * Engine::Random::Range(0.5F * speed, speed);
  } else {
    m_CurrentTime = 0.0F;
  }
  const Rank* candidate = CandidateFor(m_CurrentTime);
  if (candidate != nullptr && IndexOf(*candidate) != m_ShownIndex) UpdateRank(*candidate);
}

}  // namespace Zarvo::UI
