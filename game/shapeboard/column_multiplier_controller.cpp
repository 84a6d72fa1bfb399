/*
 * Brings the multipliers and the save into step when the component starts. Missing records are
 * created first, then each multiplier takes its state and visibility from its record, so one that
 * was just added is set up in the same pass as the old ones.
 */
#include "game/shapeboard/column_multiplier_controller.h"

#include "game/data/player_data.h"

namespace Zarvo::Game {

void ColumnMultiplierController::Setup() {
  CheckNullDatas();
  SetDatas();
}

void ColumnMultiplierController::CheckNullDatas() {
  Data::PlayerData* save = Data::PlayerData::Instance();
  if (save == nullptr) return;
  auto& records = save->m_Data.m_ColumnMultiplierData.m_Data;
  for (std::size_t i = 0; i < m_Multipliers.size(); ++i) {
    const SlotColumnMultiplier* multiplier = m_Multipliers[i].Get();
    if (multiplier == nullptr || multiplier->GetLocalData() != nullptr) continue;
    bool offered = i == 0;
    // Looks for an unlocked multiplier whose next one is this. If A is unlocked and leads to a new
    // B, which leads to a new C, B starts showing and C hidden, because B's record is only for
    // sale.
    for (const auto& ref : m_Multipliers) {
      const SlotColumnMultiplier* previous = ref.Get();
      const SlotColumnMultiplier::Record* record = previous != nullptr ? previous->GetLocalData() : nullptr;
      if (previous != nullptr && previous->m_NextMultiplier.Get() == multiplier && record != nullptr &&
          record->m_State == static_cast<int>(SlotColumnMultiplier::State::Unlocked))
        offered = true;
    }
    SlotColumnMultiplier::Record record;
    record.m_Id = multiplier->m_Id;
    record.m_State = static_cast<int>(SlotColumnMultiplier::State::LockedAndForSale);
    record.m_isShowing = offered;
    records.push_back(record);
  }
}

void ColumnMultiplierController::SetDatas() {
  for (const auto& ref : m_Multipliers) {
    SlotColumnMultiplier* multiplier = ref.Get();
    if (multiplier == nullptr) continue;
    const SlotColumnMultiplier::Record* record = multiplier->GetLocalData();
    // Without a save there is no record: the multiplier falls back to state 0 and is hidden.
    multiplier->SetState(record != nullptr ? record->m_State : 0);
    if (record != nullptr && record->m_isShowing)
      multiplier->Active();
    else
      multiplier->DeActive();
  }
}

}  // namespace Zarvo::Game
