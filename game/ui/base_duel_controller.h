#pragma once

#include "game/flow/duel_entry.h"

namespace Zarvo::UI {

// What the screens need of the duel: resume a lost duel after a revive. The duel controller
// derives from it and sits on the level manager's duel controller object; without one the game
// screen offers no duel and a revive simply returns to play.
class BaseDuelController : public Managers::DuelEntry {
 public:
  virtual void DuelReturn() = 0;

  // The duel controller of the current level, or null.
  static BaseDuelController* Find();
};

}  // namespace Zarvo::UI
