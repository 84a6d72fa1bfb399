#pragma once

#include "engine/core/component.h"

namespace Zarvo::Managers {

// What the level manager needs of the duel: starting a match and knowing whether one runs. The duel
// controller implements it on the level manager's duel controller object.
class DuelEntry : public Engine::Component {
 public:
  virtual void DuelStart() = 0;
  virtual bool IsInMatch() const = 0;
};

}  // namespace Zarvo::Managers
