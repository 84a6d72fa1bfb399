#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/base_boost.h"
#include "game/economy/counted_clock.h"

namespace Zarvo::UI {

// The countdown of one active boost: its title, its colour and the real seconds left with one
// decimal. The count runs on real time, also while its screen is hidden, and stands still while an
// ad shows. When it runs out the indicator plays its hide feedback and removes itself, so that a
// finished boost leaves no indicator behind.
class BoostIndicator : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_TitleText;
  Engine::Ref<Engine::UI::Text> m_TimerText;
  Engine::Ref<Engine::UI::Image> m_BGImage;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  bool m_isActive = false;
  float m_Timer = 0.0F;

  void Setup(const BaseBoost::IndicatorProperty& _property);
  void Hide();

  // Seconds with one decimal ("F1").
  static std::string TimerText(float _seconds);

 protected:
  void OnUpdate() override;

 private:
  void Finish();

  CountedClock m_Clock;
};

}  // namespace Zarvo::UI
