#pragma once

#include "game/ui/property_btn_income.h"

namespace Zarvo::UI {

// The starter-speed upgrade: its range runs from the active map's starter speed now to the
// starter's base speed plus the next value. Without an active map the range texts stay as they are.
class PropertyBtn_Speed : public PropertyBtn_Income {
 protected:
  void OnUpdate() override;
};

}  // namespace Zarvo::UI
