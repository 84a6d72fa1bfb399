#pragma once

#include "engine/core/component.h"

namespace Zarvo::Core {

// Tells the screens over a level what kind of level it is. A level scene without one is a gear-board
// level; a level without the gear board (the runner) says so, and the board's cards, boosts, income
// rate and tutorial stay hidden over it.
class LevelKind : public Engine::Component {
 public:
  bool m_ShowsBoardHud = true;

  // The answer of the first active level kind in the loaded scenes; true when none says.
  static bool BoardHudShown();
};

}  // namespace Zarvo::Core
