#pragma once

#include "engine/feedback/feedback_step.h"

namespace Zarvo::Feedbacks {

// Plays a haptic impulse when haptics are on in the player's settings.
class ZarvoFeedbackHaptics : public Engine::FeedbackStep {
 public:
  enum class HapticTypes { Warning = 0, Success = 1, Fail = 2, Light = 3, Medium = 4, Heavy = 5, Selection = 6 };

  ZarvoFeedbackHaptics() { m_Label = "Haptics"; }

  HapticTypes HapticType = HapticTypes::Light;

  void PlayHapticSound();

 protected:
  void OnPlay(const glm::vec3& _position, float _intensity) override;
};

}  // namespace Zarvo::Feedbacks
