#pragma once

#include "game/ui/property_btn.h"

namespace Zarvo::UI {

// The "UnlockCurve" upgrade of the curve board: each step opens the next inside curve. Once every
// curve of the board is open it shows the highest level's look and sells nothing, even where the
// upgrade's ladder would go on.
class propertyBtn_UnlockCurve : public PropertyBtn {
 public:
  // "open / all" curves of the board.
  Texts m_CountTexts;

  void UpdateState() override;
  void IncrementValue(bool _isRewarded) override;

  // Every curve of the loaded curve board is open (false without a curve board).
  static bool AllCurvesOpen();
};

}  // namespace Zarvo::UI
