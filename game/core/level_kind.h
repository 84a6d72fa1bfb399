#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace Zarvo::Core {

// Tells the screens over a level what kind of level it is. A level scene without one is a gear-board
// level; a level without the gear board (the runner) says so, and the board's cards, boosts, income
// rate and tutorial stay hidden over it; it may give the wait screen a hint of its own.
class LevelKind : public Engine::Component {
 public:
  bool m_ShowsBoardHud = true;
  // The upgrade cards and the income rate show even where the rest of the board's HUD does not (a
  // shape board buys shapes and upgrades income through them).
  bool m_ShowsUpgrades = false;
  std::string m_Hint;  // the line under TAP TO PLAY; empty: the board's
  // Upgrade property ids whose cards this level does not offer: steps that would act on nothing here.
  std::vector<std::string> m_UnofferedUpgrades;

  // The answer of the first active level kind in the loaded scenes; true when none says.
  static bool BoardHudShown();
  // The upgrade cards and the income rate: with the board's HUD, or where the level asks for them.
  static bool UpgradesShown();
  // Whether the loaded level offers the card of an upgrade property (every one, without a kind).
  static bool UpgradeOffered(const std::string& _propertyId);
  // Its hint, or _boardHint when there is none.
  static std::string HintOr(const std::string& _boardHint);
};

}  // namespace Zarvo::Core
