#include "game/ui/property_btn.h"

#include "game/core/next_index.h"
#include "game/core/number_text.h"
#include "game/core/utilities.h"
#include "game/data/incremental_manager.h"
#include "game/data/player_data.h"
#include "game/data/publisher_service.h"
#include "game/data/remote_variables.h"
#include "game/flow/game_manager.h"
#include "game/kit/screen_layout.h"
#include "game/services/rewarded_ads.h"
#include "game/ui/tutorial_controller.h"

namespace Zarvo::UI {

void PropertyBtn::WriteTexts(const Texts& _texts, const std::string& _text) {
  for (const auto& ref : _texts)
    if (Engine::UI::Text* text = ref.Get()) text->SetText(_text);
}

IncrementalIdle::IncrementalProperty* PropertyBtn::GetProperty() const {
  auto* manager = IncrementalIdle::IncrementalManager::Instance();
  return manager != nullptr ? manager->GetProperty(m_PropertyId) : nullptr;
}

void PropertyBtn::OnStart() {
  if (!m_AutoUpdate) UpdateState();
  const auto* remote = Data::RemoteVariables::Instance();
  const bool freeClick = remote != nullptr && remote->m_Parameters.m_isIncrementalFreeBtnClick;
  // Without remote variables freeClick is false, and the background catches touches.
  if (Engine::UI::Graphic* background = m_FreeBtnMainBG.Get()) background->m_RaycastTarget = !freeClick;
}

void PropertyBtn::OnUpdate() {
  if (m_AutoUpdate) UpdateState();
}

void PropertyBtn::UpdateState() {
  const IncrementalIdle::IncrementalProperty* property = GetProperty();
  if (property == nullptr) return;
  CoreButton* button = m_Btn.Get();
  const IncrementalIdle::IncrementalValue* next = property->GetNextValue();
  const int level = property->m_CurrentValueIndex + 1;
  if (next == nullptr) {
    SetStates(m_MaxState.Get());
    if (button != nullptr) button->SetInteractable(false);
    return;
  }
  const Data::PlayerData* data = Data::PlayerData::Instance();
  const std::int64_t coins = data != nullptr ? data->m_Data.m_Currencies.m_Coin.m_Value : 0;
  Engine::SceneObject* look = m_InValidState.Get();
  bool interactable = false;
  if (!CanTakePurchase()) {
    // Neither coins nor a video buy what cannot be delivered now.
  } else if (coins >= next->m_Cost) {
    look = m_ValidState.Get();
    interactable = true;
  } else if (m_isFreeActive && IsFreeOffered()) {
    look = m_FreeState.Get();
    interactable = true;
  }
  if (button != nullptr) button->SetInteractable(interactable);
  if (button != nullptr && look != m_ShownLook && m_ShownLook != nullptr) GuardChangedLook(*button, look);
  m_ShownLook = look;
  SetStates(look);
  // The card asks every frame; its texts are formatted again only when what they say changed.
  const ShownTexts shown{next->m_Cost, next->m_Value, level, m_PreFix, m_PrettyValue};
  if (m_Shown && *m_Shown == shown) return;
  m_Shown = shown;
  UpdateCostTexts(m_PrettyValue ? Core::Utilities::Utilities::GetPrettyValue(next->m_Cost)
                                : std::to_string(next->m_Cost));
  UpdateValueTexts("+" + Core::DefaultNumber(next->m_Value));
  UpdateLevelTexts("Level " + std::to_string(level));
}

void PropertyBtn::GuardChangedLook(CoreButton& _button, const Engine::SceneObject* _look) {
  // A card that turns into its video offer under the finger that just bought with the last coins
  // must not take that finger's next tap as a yes to the video: the offer waits like a button that
  // comes up under a finger. The other looks answer at once, as a player buying on and on expects.
  if (_look == m_FreeState.Get()) {
    ScreenLayout::Appearing(_button);
    _button.RestartWait(GetWorld().GetTime().RealTime());
  } else {
    _button.m_ArmSeconds = 0.0F;
  }
}

bool PropertyBtn::IsFreeOffered() const {
  // No step of the first-play tutorial asks for a video, and no offer is made that no video can
  // answer: the card then shows its price, greyed, until the coins are there.
  return !TutorialController::IsUnderWay(GetWorld()) && Managers::RewardedAds::CanShow(GetWorld());
}

// Compares by object, so a null argument switches all four looks off.
void PropertyBtn::SetStates(Engine::SceneObject* _stateObject) {
  for (const auto& look : {m_ValidState, m_InValidState, m_FreeState, m_MaxState})
    if (Engine::SceneObject* object = look.Get()) object->SetActive(object == _stateObject);
}

void PropertyBtn::UpdateCostTexts(const std::string& _text) { WriteTexts(m_CostTexts, m_PreFix + _text); }
void PropertyBtn::UpdatePropertyNameTexts(const std::string& _text) { WriteTexts(m_PropertyNameTexts, _text); }
void PropertyBtn::UpdateValueTexts(const std::string& _text) { WriteTexts(m_ValueTexts, _text); }
void PropertyBtn::UpdateLevelTexts(const std::string& _text) { WriteTexts(m_LevelTexts, _text); }

void PropertyBtn::OnClick() {
  const Engine::SceneObject* free = m_FreeState.Get();
  if (free == nullptr || !free->IsActiveSelf()) {
    IncrementValue(false);
    return;
  }
  // The video's result may come after this button is gone.
  Managers::RewardedAds::Show("upgrade_" + m_PropertyId, std::nullopt,
                              [self = Engine::Ref<PropertyBtn>(this)] {
                                // A virtual call: a derived button repeats its own check when the
                                // result arrives, as the board may have changed since the click.
                                if (PropertyBtn* button = self.Get()) button->IncrementValue(true);
                              },
                              {}, {});
}

void PropertyBtn::IncrementValue(bool _isRewarded) {
  auto* manager = IncrementalIdle::IncrementalManager::Instance();
  bool bought = false;
  if (_isRewarded) {
    if (manager != nullptr) bought = manager->IncrementValueRewarded(m_PropertyId);
  } else {
    if (manager != nullptr) bought = manager->IncrementValue(m_PropertyId);
    // Sent whether or not the purchase went through.
    Data::PublisherService::Event("upgrade_" + m_PropertyId, Core::NextIndex(Managers::GameManager::SavedLevelIndex()));
  }
  if (Engine::FeedbackSequence* flash = m_PurchaseFeedbacks.Get(); flash != nullptr && bought) flash->Play();
  // At once even when the card refreshes every frame: a press in the next frame meets the new look.
  UpdateState();
}

}  // namespace Zarvo::UI
