#pragma once

#include <string>
#include <vector>

#include "engine/core/record_fields.h"
#include "game/data/local_data.h"

namespace Zarvo::Data::Local {

// The slots of the shape board.
struct SlotData : Core::Data::Local::LocalData<SlotData> {
  struct SlotProperty : Core::Data::Local::LocalData<SlotProperty> {
    std::string m_Id;
    int m_State = 0;                // Hide 0, Locked 1, LockedAndForSale 2, Unlocked 3
    std::string m_PlacementItemId;  // the shape in the slot; empty: none
    ENGINE_FIELDS(m_Id, m_State, m_PlacementItemId)
  };

  std::vector<SlotProperty> m_Data;
  ENGINE_FIELDS(m_Data)
};

}  // namespace Zarvo::Data::Local
