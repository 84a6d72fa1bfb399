#pragma once

#include "engine/core/component.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/text.h"

namespace Zarvo::UI {

// Shows "Level " and the level number: written whenever it is enabled, and again whenever the level
// changes while it is (the HUD's bar stays enabled from one level to the next).
class LevelBar : public Engine::Component {
 public:
  Engine::Ref<Engine::UI::Text> m_LevelText;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Write();

  int m_ShownIndex = -1;
};

}  // namespace Zarvo::UI
