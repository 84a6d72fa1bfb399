#pragma once

#include <functional>

namespace Zarvo::Managers {

// What the HUD reads of a board: the coins it brings in per second at the current pace. The gear
// map, the shape board and the curve board implement it; the HUD asks whichever is in play.
class BoardIncome {
 public:
  virtual ~BoardIncome() = default;
  virtual float GetIncomePerSecond() const = 0;

  // The totals per payment of the player's shape board and of the rival's board in view, for the
  // rank ladder's readings: each board sets its own while enabled and clears it when disabled.
  // Empty while there is none.
  static inline std::function<float()> s_SelfIncome;
  static inline std::function<float()> s_ViewIncome;
};

}  // namespace Zarvo::Managers
