#pragma once

#include "engine/feedback/feedback_step.h"

namespace Engine {

// Holds back the steps after it for a number of game seconds.
class FeedbackWait final : public FeedbackStep {
 public:
  FeedbackWait() { m_Label = "Wait"; }

  float m_Duration = 0.5F;  // before the sequence's duration multiplier

  float FeedbackDuration() const override { return ApplyTimeMultiplier(m_Duration); }
  bool HoldsSequence() const override { return true; }

 protected:
  void OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) override {}
};

}  // namespace Engine
