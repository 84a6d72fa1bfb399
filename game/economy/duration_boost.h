#pragma once

#include <string>

#include "engine/ui/text.h"
#include "game/economy/base_boost.h"

namespace Zarvo::UI {

// A boost that lasts a while (speed, income, auto click): its button tells for how long.
class DurationBoost : public BaseBoost {
 public:
  std::string m_PostFix = " sec";
  Engine::Ref<Engine::UI::Text> m_TextSec;

  // The base form, then the duration label: "For " + duration + m_PostFix.
  void Show() override;
  std::string DurationLabel() const;

 protected:
  // The offer popup's text: "Get " + _what + " for " + duration + " seconds!".
  std::string OfferFor(const std::string& _what) const;
  // Game seconds between the show and the label's refresh (0: at once).
  float m_LabelDelay = 0.0F;

 private:
  void RefreshLabel();
  double m_LabelDue = -1.0;  // game time of the refresh waited for
};

}  // namespace Zarvo::UI
