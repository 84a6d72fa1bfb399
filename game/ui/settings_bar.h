#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"

namespace Zarvo::UI {

// Opens and closes the settings panel and switches sound and haptics (kept in the save data).
// Every physics step the off icons and the master volume follow the settings.
class SettingsBar : public Engine::Component {
 public:
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedback;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedback;
  Engine::Ref<Engine::SceneObject> m_HapticDisableIcon;
  Engine::Ref<Engine::SceneObject> m_SoundDisableIcon;

  bool IsShown() const { return Shown; }
  void OnClickBtn();
  // Closes the panel when it is open, with nothing reported (no one tapped).
  void Close();
  void OnClickBtnHaptic();
  void OnClickBtnSound();

  // Sends a button event to the publisher's analytics with the level number, then logs it with the
  // analytics service.
  static void Report(const std::string& _eventName);

 protected:
  void OnStart() override;
  void OnFixedUpdate() override;

 private:
  bool Shown = false;
};

}  // namespace Zarvo::UI
