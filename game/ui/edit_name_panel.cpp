/*
 * Opens the name panel on the edit event and stores a typed name only from the callback of a
 * rewarded video. Show and Hide only play feedback sequences and never switch the container
 * themselves. While the container is active, each update refreshes the save button and its
 * caption.
 */
#include "game/ui/edit_name_panel.h"

#include "game/core/event_manager.h"
#include "game/core/game_events.h"
#include "game/data/player_data.h"
#include "game/services/rewarded_ads.h"
#include "game/ui/video_offer.h"

namespace Zarvo::UI {

namespace {
constexpr const char* kNamePlacement = "save_name";
}  // namespace

EditNamePanel::EditNamePanel() { m_Events.Add(Events::ClickEdit, this, &EditNamePanel::OnClickEdit); }

void EditNamePanel::Show() {
  const Data::PlayerData* data = Data::PlayerData::Instance();
  if (Engine::UI::InputField* field = m_InputField.Get(); field != nullptr && data != nullptr)
    field->SetText(data->m_Data.m_YouName);
  if (Engine::FeedbackSequence* feedback = m_ShowFeedbacks.Get()) feedback->Play();
}

void EditNamePanel::OnUpdate() {
  const Engine::SceneObject* container = m_Container.Get();
  if (container != nullptr && container->IsActiveInHierarchy())
    VideoOffer::Refresh(GetWorld(), m_BtnSave.Get(), m_SaveCaption.Get(), kSaveCaption);
}

void EditNamePanel::Hide() {
  if (Engine::FeedbackSequence* feedback = m_HideFeedbacks.Get()) feedback->Play();
}

void EditNamePanel::BtnSave(Engine::UI::InputField* _inputField) {
  // The callback runs after this call has returned, so panel and field are held as references and
  // looked up again then.
  const Engine::Ref<EditNamePanel> self(this);
  const Engine::Ref<Engine::UI::InputField> field(_inputField);
  Managers::RewardedAds::Show(kNamePlacement, std::nullopt,
                              [self, field] {
                                const Engine::UI::InputField* input = field.Get();
                                Data::PlayerData* data = Data::PlayerData::Instance();
                                // Without the field or the player data nothing is stored and no
                                // event is raised.
                                if (input == nullptr || data == nullptr) return;
                                data->m_Data.m_YouName = input->GetText();
                                if (EditNamePanel* panel = self.Get()) panel->Hide();
                                // Raised after the name is stored, so listeners read the new one,
                                // and raised even if the panel is gone.
                                Managers::EventManager::TriggerEvent(Events::SaveName, nullptr);
                              },
                              {}, {});
}

}  // namespace Zarvo::UI
