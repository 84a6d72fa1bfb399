#pragma once

#include <cstdint>

#include "engine/input/finger.h"
#include "game/duel/base_duel_player.h"

namespace Zarvo::Game {

// The player's side: a touch anywhere on the screen speeds the army up while it fights.
class DuelPlayer_You : public BaseDuelPlayer {
 public:
  void OnFingerDown(const Engine::Finger& _finger);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::uint64_t m_DownId = 0;
};

}  // namespace Zarvo::Game
