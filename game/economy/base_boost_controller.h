#pragma once

#include "engine/core/component.h"

namespace Zarvo::UI {

// What the game screen needs of the boost buttons' controller: set up each time the screen is
// shown. The boost controller derives from it; without one the game screen shows no boosts.
class BaseBoostController : public Engine::Component {
 public:
  virtual void Setup() = 0;
  virtual bool HasActiveIndicator() const { return false; }
};

}  // namespace Zarvo::UI
