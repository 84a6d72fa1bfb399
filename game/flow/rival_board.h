#pragma once

#include "engine/core/component.h"

namespace Zarvo::Managers {

// What the level manager and the income display need of a gear level's rival board: the board
// the player's level is measured on, filling it for a rival, and what it would bring in. The
// active map's rival board implements it and announces itself to the level manager.
class RivalBoard : public Engine::Component {
 public:
  // The player's total level on the board a rival's is sized against.
  virtual int GetPlayerTotalLevel() const = 0;
  // Shows the rival's board filled for a total of _level.
  virtual void Setup(int _level) = 0;
  // Per second of real time.
  virtual float GetTotalIncomePerSecond() const = 0;
};

}  // namespace Zarvo::Managers
