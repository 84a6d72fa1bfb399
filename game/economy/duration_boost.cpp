#include "game/economy/duration_boost.h"

#include "engine/core/world.h"
#include "game/core/utilities.h"

namespace Zarvo::UI {

std::string DurationBoost::DurationLabel() const {
  return "For " + GeneralNumber(m_IndicatorProperty.GetActiveTimer()) + m_PostFix;
}

std::string DurationBoost::OfferFor(const std::string& _what) const {
  return "Get " + _what + " for " + GeneralNumber(m_IndicatorProperty.GetActiveTimer()) + " seconds!";
}

void DurationBoost::RefreshLabel() {
  if (Engine::UI::Text* text = m_TextSec.Get()) text->SetText(DurationLabel());
}

void DurationBoost::Show() {
  BaseBoost::Show();
  if (m_LabelDelay <= 0.0F) {
    RefreshLabel();
    return;
  }
  // Show runs every frame while the button is due: one refresh waits at a time (a wait dropped
  // with its scene is over once its time has passed).
  const double now = GetWorld().GetTime().GameTime();
  if (now < m_LabelDue) return;
  m_LabelDue = now + m_LabelDelay;
  Core::Utilities::Utilities::DelayedCall(m_LabelDelay, [self = Engine::Ref<DurationBoost>(this)] {
    if (DurationBoost* boost = self.Get()) boost->RefreshLabel();
  });
}

}  // namespace Zarvo::UI
