#pragma once

#include <memory>
#include <vector>

#include "game/data/duel_ai_data.h"
#include "game/duel/base_duel_player.h"

namespace Zarvo::Game {

// The computer's side: always at the tapped speed, named after the current opponent.
class DuelPlayer_AI : public BaseDuelPlayer {
 public:
  std::shared_ptr<Data::DuelAIData> m_Data;  // the current opponent

  using BaseDuelPlayer::Customzie;
  // The army, then the opponent's name on the side (when it has one).
  void Customzie(const std::vector<int>& _gearLevels, std::shared_ptr<Data::GearPackList> _pack,
                 std::shared_ptr<Data::DuelAIData> _opponent);

 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::Game
