#pragma once

#include "engine/core/component.h"

namespace Zarvo::Managers {

// What the level manager needs of a shape level's boards, which sit above it: the player's board
// tells its total level, and the view board fills a rival's board for a total level. Both derive
// from it through their shared grid.
class ShapeLevelBoard : public Engine::Component {
 public:
  virtual int GetTotalLevel() const = 0;
  // Only the view board shows a rival; the player's board ignores it.
  virtual void ShowRival(int /*_level*/) {}
};

}  // namespace Zarvo::Managers
