/*
 * Shows one of three price looks for the slot and runs its two unlock buttons. UpdateElements
 * reads the slot's remote record and the coin balance afresh each frame, so the look follows both
 * without events. Both buttons end in the slot's SetState: the coin button charges the save
 * afterwards, the video button waits for the reward callback.
 */
#include "game/shapeboard/locked_and_for_sale_state.h"

#include "engine/core/scene_object.h"
#include "game/core/logger.h"
#include "game/core/utilities.h"
#include "game/data/player_data.h"
#include "game/gearboard/board_context.h"
#include "game/services/rewarded_ads.h"
#include "game/shapeboard/base_slot.h"

namespace Zarvo::Game {

namespace {
std::int64_t Balance() {
  const Data::PlayerData* save = BoardContext::Save();
  return save != nullptr ? save->m_Data.m_Currencies.m_Coin.m_Value : 0;
}
}  // namespace

void LockedAndForSaleState::OnStart() {
  if (!m_BaseSlot) m_BaseSlot = GetObject().GetComponentInParent<BaseSlot>();
}

void LockedAndForSaleState::UpdateElements() {
  const BaseSlot* slot = m_BaseSlot.Get();
  const BaseSlot::RemoteRecord* remote = slot != nullptr ? slot->GetSlotPropertyRemoteData() : nullptr;
  if (remote == nullptr) return;
  const std::string cost = Core::Utilities::Utilities::GetPrettyValue(remote->m_UnlockCost);
  for (const auto& ref : m_CostTexts)
    if (Engine::WorldText* text = ref.Get(); text != nullptr && text->GetText() != cost) text->SetText(cost);
  // Any type but 0 takes the free look, whatever the cost. For type 0 an equal balance suffices:
  // at a cost of 100, 100 coins give look 0 and 99 give look 1.
  if (remote->m_UnlockType != 0)
    SetState(2);
  else
    SetState(Balance() < remote->m_UnlockCost ? 1 : 0);
}

void LockedAndForSaleState::SetState(int _look) {
  if (_look < 0 || _look > 2) return;
  for (std::size_t i = 0; i < m_States.size(); ++i)
    if (Engine::SceneObject* look = m_States[i].Get(); look != nullptr && look->IsActiveSelf() != (static_cast<int>(i) == _look))
      look->SetActive(static_cast<int>(i) == _look);
}

void LockedAndForSaleState::BtnValidUnlock() {
  BaseSlot* slot = m_BaseSlot.Get();
  const BaseSlot::RemoteRecord* remote = slot != nullptr ? slot->GetSlotPropertyRemoteData() : nullptr;
  Data::PlayerData* save = BoardContext::Save();
  if (remote == nullptr || save == nullptr || remote->m_UnlockType != 0 || slot->m_State == BaseSlot::State::Unlocked)
    return;
  const std::int64_t cost = remote->m_UnlockCost;
  if (Balance() < cost) {
    Core::Logger::LogWarning("LockedAndForSaleState", slot->m_Id + " costs " + std::to_string(cost) + "; not enough coins");
    return;
  }
  // Unlock first, charge second: the coins go only if the slot then reports Unlocked, so a refused
  // change costs nothing.
  slot->SetState(BaseSlot::kUnlockedIndex, false);
  if (slot->m_State == BaseSlot::State::Unlocked) save->DecreaseCoin(cost, kCoinSource);
}

void LockedAndForSaleState::BtnFreeUnlock() {
  BaseSlot* slot = m_BaseSlot.Get();
  if (slot == nullptr) return;
  // The callback can come after the slot is gone, so it holds a Ref and asks again.
  const Engine::Ref<BaseSlot> target(slot);
  Managers::RewardedAds::Show(
      kRewardedPlacement, Managers::RewardedAds::Params::New().Set("slot_id", slot->m_Id),
      [target] {
        if (BaseSlot* unlocked = target.Get()) unlocked->SetState(BaseSlot::kUnlockedIndex, false);
      },
      [] {}, [] {});
}

}  // namespace Zarvo::Game
