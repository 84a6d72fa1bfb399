#pragma once

#include "engine/core/component.h"
#include "engine/feedback/feedback_sequence.h"

namespace Zarvo::UI {

// A small panel that upgrade buttons sit on, opened and closed by its feedbacks; closed whenever
// it is enabled.
class IncrementalPopUp : public Engine::Component {
 public:
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  bool m_isShowed = false;

  void Show();
  void Hide();

 protected:
  void OnEnable() override { Hide(); }
};

}  // namespace Zarvo::UI
