#pragma once

#include "engine/core/component.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

// Shows "Level " and the level number whenever it is enabled.
class LevelBar : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_LevelText;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Zarvo::UI
