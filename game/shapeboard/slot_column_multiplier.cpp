#include "game/shapeboard/slot_column_multiplier.h"
#include "game/core/number_text.h"

#include <cmath>

#include "engine/core/scene_object.h"
#include "game/core/logger.h"
#include "game/data/player_data.h"
#include "game/data/remote_variables.h"
#include "game/gearboard/board_context.h"
#include "game/services/rewarded_ads.h"
#include "game/shapeboard/shape_modifier.h"
#include "game/shapeboard/slot_main.h"

namespace Zarvo::Game {

SlotColumnMultiplier::Record* SlotColumnMultiplier::GetLocalData() const {
  Data::PlayerData* save = Data::PlayerData::Instance();
  if (save == nullptr) return nullptr;
  // The result points into the save's own list, so writes through it change the save data
  // directly.
  for (Record& record : save->m_Data.m_ColumnMultiplierData.m_Data)
    if (record.m_Id == m_Id) return &record;
  return nullptr;
}

const SlotColumnMultiplier::RemoteRecord* SlotColumnMultiplier::GetRemoteData() const {
  const auto* remote = Data::RemoteVariables::Instance();
  if (remote == nullptr) return nullptr;
  for (const RemoteRecord& record : remote->m_ColumnMultiplierRemoteDatas.m_Data)
    if (record.m_Id == m_Id) return &record;
  return nullptr;
}

// An entry without a value reads as 0, which would take the column's whole income: only a
// number above 0 replaces the authored multiplier.
void SlotColumnMultiplier::Setup() {
  if (const RemoteRecord* remote = GetRemoteData()) {
    if (std::isfinite(remote->m_Multiplier) && remote->m_Multiplier > 0.0F)
      m_Multiplier = remote->m_Multiplier;
    else
      Core::Logger::LogWarning("SlotColumnMultiplier", "The remote entry of " + m_Id +
                                                           " has no multiplier above 0; x" +
                                                           Core::DefaultNumber(m_Multiplier) + " is kept");
  }
  const std::string text = m_Prefix + Core::DefaultNumber(m_Multiplier);
  for (const auto& ref : m_MultiplyTexts)
    if (Engine::WorldText* label = ref.Get()) label->SetText(text);
}

void SlotColumnMultiplier::SetState(int _index) {
  if (_index < 0 || _index >= static_cast<int>(m_States.size())) return;
  m_State = static_cast<State>(_index);
  // The record stores the same index as m_State, and exactly one look stays on.
  if (Record* record = GetLocalData()) record->m_State = _index;
  for (std::size_t i = 0; i < m_States.size(); ++i)
    if (Engine::SceneObject* look = m_States[i].Get()) look->SetActive(static_cast<int>(i) == _index);
}

void SlotColumnMultiplier::Active() {
  // m_isActive isn't set here; the next OnUpdate decides it from the board and the slot.
  m_CheckActivity = true;
  if (Record* record = GetLocalData()) record->m_isShowing = true;
}

void SlotColumnMultiplier::DeActive() {
  m_CheckActivity = false;
  // Cleared by hand because OnUpdate stops recomputing it once the check is off.
  m_isActive = false;
  if (Record* record = GetLocalData()) record->m_isShowing = false;
}

float SlotColumnMultiplier::CalculateMultiplier() const {
  // 1 is the neutral factor: with x1.1 an income of 10 becomes 11 while active and unlocked, and
  // 10 otherwise.
  return m_isActive && m_State == State::Unlocked ? m_Multiplier : 1.0F;
}

void SlotColumnMultiplier::UpdateModifier() {
  const Slot_Main* slot = m_MainSlot.Get();
  // Written even when the factor is 1, which takes an ended boost off the slot again.
  if (ShapeModifier* modifier = slot != nullptr ? slot->m_Modifier.Get() : nullptr)
    modifier->m_Income = m_CurrentMultiplier;
}

void SlotColumnMultiplier::OnUpdate() {
  if (m_CheckActivity) {
    const Slot_Main* slot = m_MainSlot.Get();
    m_isActive = BoardContext::Parameters().m_isActiveColumnMultiplier && slot != nullptr &&
                 slot->m_State == BaseSlot::State::Unlocked;
  }
  m_CurrentMultiplier = CalculateMultiplier();
  UpdateModifier();
  // The container is switched only when its state differs, not every frame.
  if (Engine::SceneObject* container = m_Container.Get(); container != nullptr && container->IsActiveSelf() != m_isActive)
    container->SetActive(m_isActive);
}

void SlotColumnMultiplier::OnClickUnlockBtn() {
  Managers::RewardedAds::Show(kPlacement, Managers::RewardedAds::Params::New().Set(kParameterId, m_Id),
                              [self = Engine::Ref<SlotColumnMultiplier>(this)] {
                                SlotColumnMultiplier* multiplier = self.Get();
                                if (multiplier == nullptr) return;
                                multiplier->SetState(static_cast<int>(State::Unlocked));
                                // The next multiplier is offered only after this one has been
                                // unlocked.
                                if (SlotColumnMultiplier* next = multiplier->m_NextMultiplier.Get()) next->Active();
                              },
                              {}, {});
}

}  // namespace Zarvo::Game
