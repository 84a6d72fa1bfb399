#pragma once

#include "game/ui/property_btn_income.h"

namespace Zarvo::UI {

// The offline-earnings upgrade: shown the way the income upgrade is, from one value to the next.
class PropertyBtn_Offline : public PropertyBtn_Income {};

}  // namespace Zarvo::UI
