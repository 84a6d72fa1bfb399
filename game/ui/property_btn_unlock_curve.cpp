/*
 * Puts the state of the curve board above the upgrade's ladder: once all its curves are unlocked,
 * the card takes the highest level's look and purchases are refused, by coins or by video.
 */
#include "game/ui/property_btn_unlock_curve.h"

#include <string>

#include "game/core/logger.h"
#include "game/shapeboard/lissajous_controller.h"

namespace Zarvo::UI {

bool propertyBtn_UnlockCurve::AllCurvesOpen() {
  const Game::LissajousController* controller = Game::LissajousController::Find();
  return controller != nullptr && controller->AllUnlocked();
}

void propertyBtn_UnlockCurve::UpdateState() {
  PropertyBtn::UpdateState();
  if (const Game::LissajousController* controller = Game::LissajousController::Find())
    WriteTexts(m_CountTexts, std::to_string(controller->UnlockedCount()) + " / " +
                                 std::to_string(controller->m_InsideCurves.size()));
  // Must follow the base update, which would show a price again while the ladder still has a step.
  if (!AllCurvesOpen()) return;
  SetStates(m_MaxState.Get());
  if (CoreButton* button = m_Btn.Get()) button->SetInteractable(false);
}

void propertyBtn_UnlockCurve::IncrementValue(bool _isRewarded) {
  if (AllCurvesOpen()) {
    Core::Logger::LogWarning("propertyBtn_UnlockCurve", "Every curve is open: nothing to buy");
    if (!m_AutoUpdate) UpdateState();
    return;
  }
  PropertyBtn::IncrementValue(_isRewarded);
}

}  // namespace Zarvo::UI
