#pragma once

#include <string_view>

#include "engine/core/scene_object.h"
#include "engine/feedback/feedback_sequence.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/core/event_payload.h"
#include "game/kit/core_button.h"
#include "game/ui/screen_events.h"

namespace Zarvo::UI {

// The player's new name, typed into a field and kept once a rewarded video has been watched.
class EditNamePanel : public Engine::Component {
 public:
  Engine::Ref<Engine::SceneObject> m_Container;
  Engine::Ref<Engine::FeedbackSequence> m_ShowFeedbacks;
  Engine::Ref<Engine::FeedbackSequence> m_HideFeedbacks;
  // Starts from the player's name each time the panel opens.
  Engine::Ref<Engine::UI::InputField> m_InputField;
  // The save, offered only while a video can be had, and its caption.
  Engine::Ref<CoreButton> m_BtnSave;
  Engine::Ref<Engine::UI::Text> m_SaveCaption;
  static constexpr std::string_view kSaveCaption = "\u25B6 SAVE";

  EditNamePanel();

  void Show();
  void Hide();
  void Setup() {}
  void OnClickEdit(const Managers::EventPayload& /*_payload*/) { Show(); }
  // Asks for the video "save_name"; once watched, the field's text as typed becomes the player's
  // name and "SaveName" is raised. A skipped or failed video changes nothing.
  void BtnSave(Engine::UI::InputField* _inputField);

 protected:
  void OnEnable() override { m_Events.StartListening(); }
  void OnDisable() override { m_Events.StopListening(); }
  void OnUpdate() override;

 private:
  ScreenEvents m_Events;
};

}  // namespace Zarvo::UI
