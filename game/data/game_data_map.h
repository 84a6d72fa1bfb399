#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The gear maps: one entry per map, each with its slots, row multipliers and group unlockers.
// States are stored as the integer values of their enumerations.
struct MapLocalData : Core::Data::Local::LocalData<MapLocalData> {
  struct Data : Core::Data::Local::LocalData<Data> {
    struct SlotData : Core::Data::Local::LocalData<SlotData> {
      std::string m_Id;
      int m_State = 0;                // Hide 0, Locked 1, LockedAndForSale 2, Unlocked 3
      std::string m_PlacementItemId;  // the gear in the slot; empty: none
      ENGINE_FIELDS(m_Id, m_State, m_PlacementItemId)
    };
    struct LineMultiplierData : Core::Data::Local::LocalData<LineMultiplierData> {
      std::string m_Id;
      int m_State = 0;  // Hide 0, Lock 1, LockedAndForSale 2, Unlocked 3
      ENGINE_FIELDS(m_Id, m_State)
    };
    struct GroupUnlockerData : Core::Data::Local::LocalData<GroupUnlockerData> {
      std::string m_Id;
      int m_State = 0;  // Hide 0, UnlockMethodCoin 1, UnlockMethodFree 2
      ENGINE_FIELDS(m_Id, m_State)
    };

    std::string m_Id;
    std::vector<SlotData> m_SlotData;
    std::vector<LineMultiplierData> m_LineMultiplierData;
    std::vector<GroupUnlockerData> m_GroupUnlockerData;
    ENGINE_FIELDS(m_Id, m_SlotData, m_LineMultiplierData, m_GroupUnlockerData)
  };

  int m_ActiveMap = 0;
  std::vector<Data> m_Data;
  ENGINE_FIELDS(m_ActiveMap, m_Data)
};

}  // namespace Zarvo::Data::Local
