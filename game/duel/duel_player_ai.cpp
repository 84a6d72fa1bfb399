/*
 * Builds the opponent's army through the base class, puts the opponent's name on it and keeps its
 * speed-up from running out.
 */
#include "game/duel/duel_player_ai.h"

namespace Zarvo::Game {

void DuelPlayer_AI::Customzie(const std::vector<int>& _gearLevels, std::shared_ptr<Data::GearPackList> _pack,
                              std::shared_ptr<Data::DuelAIData> _opponent) {
  BaseDuelPlayer::Customzie(_gearLevels, std::move(_pack));
  m_Data = std::move(_opponent);
  if (m_Data && !m_Data->m_Name.empty())
    if (Engine::WorldText* name = m_NameText.Get()) name->SetText(m_Data->m_Name);
}

void DuelPlayer_AI::OnUpdate() {
  BaseDuelPlayer::OnUpdate();
  // Refills the time after each step, even while the side is inactive, so it is already full when
  // the fight begins.
  Boost();
}

}  // namespace Zarvo::Game
