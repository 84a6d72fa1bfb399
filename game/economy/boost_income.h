#pragma once

#include "game/economy/duration_boost.h"

namespace Zarvo::UI {

// Every gear earns m_BoostIncomeMultiplier times its base income while it lasts.
class Boost_Income : public DurationBoost {
 public:
  Boost_Income() { m_LabelDelay = 1.0F; }

  void BoostActive() override;
  void BoostDeActive() override;
  std::string PopUpText() const override;
};

}  // namespace Zarvo::UI
