#pragma once

#include <functional>

#include "engine/feedback/feedback_step.h"

namespace Engine {

// Calls an action when played. The action is the caller's: it must not reach objects that may be
// gone by then (capture Ref handles).
class FeedbackCall final : public FeedbackStep {
 public:
  FeedbackCall() { m_Label = "Call"; }

  std::function<void()> m_Action;

 protected:
  void OnPlay(const glm::vec3& /*_position*/, float /*_intensity*/) override {
    if (m_Action) m_Action();
  }
};

}  // namespace Engine
